#include "airspace/fixednumber.h"

#include <QString>
#include <QtGlobal>

#include <cstring>

int formatFixed(char *out, float value, int decimals)
{
    static const quint64 kScale[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL,
                                     10000000ULL, 100000000ULL, 1000000000ULL};
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = int((bits >> 23) & 0xFF);
    // value = mantissa * 2^exponent exactly; below 1e9 (biased exponent 156 and
    // less) the scaled value stays below 2^60, so integers carry it exactly.
    if (decimals >= 0 && decimals <= 9 && biased <= 156) {
        const quint64 mantissa = biased ? (bits & 0x7FFFFFu) | 0x800000u : (bits & 0x7FFFFFu);
        const int exponent = biased ? biased - 150 : -149;
        const quint64 scaled = mantissa * kScale[decimals];   // below 2^54
        quint64 whole;
        if (exponent >= 0) {
            whole = scaled << exponent;
        } else if (-exponent >= 64) {
            whole = 0;   // far below one half
        } else {
            const int shift = -exponent;
            whole = scaled >> shift;
            const quint64 rest = scaled & ((quint64(1) << shift) - 1);
            if (rest >= (quint64(1) << (shift - 1)))
                ++whole;   // halves away from zero
        }
        char digits[24];
        int n = 0;
        do {
            digits[n++] = char('0' + whole % 10);
            whole /= 10;
        } while (whole);
        while (n <= decimals)
            digits[n++] = '0';   // at least one digit before the point
        int len = 0;
        if ((bits >> 31) && mantissa)
            out[len++] = '-';   // negative zero has no sign
        for (int i = n - 1; i >= 0; --i) {
            out[len++] = digits[i];
            if (i == decimals && decimals > 0)
                out[len++] = '.';
        }
        return len;
    }
    const QByteArray text = QString::number(double(value), 'f', decimals).toLatin1().left(FixedNumberCapacity);
    std::memcpy(out, text.constData(), size_t(text.size()));
    return text.size();
}
