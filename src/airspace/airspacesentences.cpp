#include "airspace/airspacesentences.h"

#include "airspace/airspaceselection.h"
#include "airspace/fixednumber.h"
#include "link/sentencetext.h"

#include <QLoggingCategory>

#include <cmath>
#include <cstring>

Q_LOGGING_CATEGORY(lcAirspaceUpload, "kx.airspace.upload", QtWarningMsg)

namespace {

// Builds one body in a stack buffer: the bodies of a national file number tens
// of thousands, and only the finished text is allocated.
class BodyText
{
public:
    explicit BodyText(const char *tag)
    {
        len = int(std::strlen(tag));
        std::memcpy(text, tag, size_t(len));
    }
    // Every number goes out as the single-precision value it was stored as.
    BodyText &number(float value, int decimals)
    {
        len += formatFixed(text + len, value, decimals);
        return *this;
    }
    BodyText &comma()
    {
        text[len++] = ',';
        return *this;
    }
    QString toString() const { return QString::fromLatin1(text, len); }

private:
    char text[16 + 5 * (FixedNumberCapacity + 1)];
    int len = 0;
};

QString fixed(float value, int decimals)
{
    char text[FixedNumberCapacity];
    return QString::fromLatin1(text, formatFixed(text, value, decimals));
}

QString headerPrefix(const Airspace &space)
{
    return QStringLiteral("PZTCTD,%1,%2,0,%3,%4,")
        .arg(fixed(space.floor, 0), fixed(space.ceiling, 0), QString::number(double(space.lonMin), 'g', 6),
             QString::number(double(space.lonMax), 'g', 6));
}

} // namespace

QString instrumentLatin1(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (u <= 0xFF) {
            out += c;
            continue;
        }
        switch (u) {
        case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212:
            out += QLatin1Char('-');
            continue;
        case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032:
            out += QLatin1Char('\'');
            continue;
        case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033:
            out += QLatin1Char('"');
            continue;
        case 0x2026: out += QLatin1String("..."); continue;
        case 0x0141: out += QLatin1Char('L'); continue;   // Ł and its kin do not decompose
        case 0x0142: out += QLatin1Char('l'); continue;
        case 0x0110: out += QLatin1Char('D'); continue;
        case 0x0111: out += QLatin1Char('d'); continue;
        case 0x0131: out += QLatin1Char('i'); continue;
        case 0x0152: out += QLatin1String("OE"); continue;
        case 0x0153: out += QLatin1String("oe"); continue;
        default: break;
        }
        // Otherwise the letter without its marks (Ž to Z, ő to o), or '?'.
        QString folded;
        if (c.isHighSurrogate() && i + 1 < text.size()) {
            ++i;   // a character beyond the basic plane has no Latin-1 form
        } else {
            for (const QChar d : QString(c).normalized(QString::NormalizationForm_KD)) {
                if (d.unicode() <= 0xFF && d.category() != QChar::Mark_NonSpacing)
                    folded += d;
            }
        }
        out += folded.isEmpty() ? QStringLiteral("?") : folded;
    }
    return out;
}

QStringList airspaceUploadBodies(const AirspaceSelection &selection)
{
    QStringList bodies;
    bodies << QStringLiteral("PZTCTR,");
    std::vector<AirspaceShape> shapes;
    for (int f = 0; f < selection.fileCount(); ++f) {
        const std::vector<Airspace> &spaces = selection.file(f).airspaces;
        for (size_t a = 0; a < spaces.size(); ++a) {
            const Airspace &space = spaces[a];
            if (!space.isSendable() || !selection.isChosen(f, int(a)))
                continue;
            // Names come from the file: cleaned and shortened so that the header
            // stays one well-formed sentence; the numbers are never cut.
            bodies << buildFreeTextBody(headerPrefix(space), instrumentLatin1(space.name));

            shapes.clear();
            appendAirspaceShapes(shapes, space);
            // Repeats are compared within one airspace only: the first point of an
            // airspace is a vertex of its own polygon even when the previous
            // airspace ended on the same spot.
            float lastLat = 999999.0f;
            float lastLon = 999999.0f;
            for (const AirspaceShape &shape : shapes) {
                const float lat = float(shape.position.lat);
                const float lon = float(shape.position.lon);
                if (shape.isPoint()) {
                    const float dLat = std::fabs(lastLat - lat);
                    lastLat = lat;
                    if (double(dLat) > 1e-7 || double(std::fabs(lastLon - lon)) > 1e-7)
                        bodies << BodyText("PZTCTP,").number(lat, 8).comma().number(lon, 8).toString();
                    else
                        qCDebug(lcAirspaceUpload) << QStringLiteral("dup:") + BodyText("PZTCTP,").number(lat, 8).comma().number(lon, 8).toString();
                    lastLon = lon;
                } else if (shape.kind == AirspaceShape::Circle) {
                    bodies << BodyText("PZTCTC,").number(lat, 9).comma().number(lon, 9).comma()
                                  .number(shape.radiusKm, 6).comma().toString();
                } else {
                    bodies << BodyText("PZTCTC,").number(lat, 9).comma().number(lon, 9).comma()
                                  .number(shape.radiusKm, 6).comma().number(float(shape.startAngle), 6).comma()
                                  .number(float(shape.endAngle), 6).comma().toString();
                }
            }
        }
    }
    bodies << QStringLiteral("PZTCTT,");
    return bodies;
}
