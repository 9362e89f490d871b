#include "airspace/fixednumber.h"

#include <QString>

#include <cmath>
#include <cstring>

int formatFixed(char *out, float value, int decimals)
{
    static const long double kScale[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L};
    const double v = double(value);
    // value carries 24 significant bits and 10^9 fits in 30: their product is
    // exact in the 64-bit mantissa of long double, so the halfway test is exact.
    if (decimals >= 0 && decimals <= 9 && std::isfinite(v) && std::fabs(v) < 1e9) {
        const long double scaled = std::fabs(static_cast<long double>(v)) * kScale[decimals];
        unsigned long long whole = static_cast<unsigned long long>(scaled);
        if (scaled - static_cast<long double>(whole) >= 0.5L)
            ++whole;
        char digits[24];
        int n = 0;
        do {
            digits[n++] = char('0' + whole % 10);
            whole /= 10;
        } while (whole);
        while (n <= decimals)
            digits[n++] = '0';   // at least one digit before the point
        int len = 0;
        if (v < 0)
            out[len++] = '-';
        for (int i = n - 1; i >= 0; --i) {
            out[len++] = digits[i];
            if (i == decimals && decimals > 0)
                out[len++] = '.';
        }
        return len;
    }
    const QByteArray text = QString::number(v, 'f', decimals).toLatin1().left(FixedNumberCapacity);
    std::memcpy(out, text.constData(), size_t(text.size()));
    return text.size();
}
