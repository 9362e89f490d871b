#include "airspace/airspacesentences.h"

#include "airspace/airspace.h"
#include "link/sentencetext.h"

#include <QLoggingCategory>
#include <QTreeWidgetItem>

#include <cmath>

Q_LOGGING_CATEGORY(lcAirspaceUpload, "kx.airspace.upload", QtWarningMsg)

namespace {

// Every number goes out as the single-precision value it was stored as.
float roleFloat(const QTreeWidgetItem *row, int role)
{
    return row->data(0, role).toFloat();
}

QString fixed(float value, int decimals)
{
    return QString::number(double(value), 'f', decimals);
}

QString headerPrefix(const QTreeWidgetItem *space)
{
    return QStringLiteral("PZTCTD,%1,%2,0,%3,%4,")
        .arg(fixed(roleFloat(space, FloorRole), 0), fixed(roleFloat(space, CeilingRole), 0),
             QString::number(double(roleFloat(space, LonMinRole)), 'g', 6),
             QString::number(double(roleFloat(space, LonMaxRole)), 'g', 6));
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

QStringList airspaceUploadBodies(const QTreeWidgetItem *root)
{
    QStringList bodies;
    bodies << QStringLiteral("PZTCTR,");
    for (int f = 0; root && f < root->childCount(); ++f) {
        const QTreeWidgetItem *file = root->child(f);
        for (int a = 0; a < file->childCount(); ++a) {
            const QTreeWidgetItem *space = file->child(a);
            if (space->checkState(0) != Qt::Checked || space->childCount() == 0 || isSetAside(space))
                continue;
            // Names come from the file: cleaned and shortened so that the header
            // stays one well-formed sentence; the numbers are never cut.
            bodies << buildFreeTextBody(headerPrefix(space), instrumentLatin1(space->text(0)));

            // Repeats are compared within one airspace only: the first point of an
            // airspace is a vertex of its own polygon even when the previous
            // airspace ended on the same spot.
            float lastLat = 999999.0f;
            float lastLon = 999999.0f;
            for (int g = 0; g < space->childCount(); ++g) {
                const QTreeWidgetItem *row = space->child(g);
                const float lat = roleFloat(row, LatRole);
                const float lon = roleFloat(row, LonRole);
                switch (row->data(0, KindRole).toInt()) {
                case ItemPoint: {
                    const float dLat = std::fabs(lastLat - lat);
                    lastLat = lat;
                    const QString body = QStringLiteral("PZTCTP,%1,%2").arg(fixed(lat, 8), fixed(lon, 8));
                    if (double(dLat) > 1e-7 || double(std::fabs(lastLon - lon)) > 1e-7)
                        bodies << body;
                    else
                        qCDebug(lcAirspaceUpload) << "dup:" + body;
                    lastLon = lon;
                    break;
                }
                case ItemCircle:
                    bodies << QStringLiteral("PZTCTC,%1,%2,%3,")
                                  .arg(fixed(lat, 9), fixed(lon, 9), fixed(roleFloat(row, RadiusRole), 6));
                    break;
                case ItemArc:
                    bodies << QStringLiteral("PZTCTC,%1,%2,%3,%4,%5,")
                                  .arg(fixed(lat, 9), fixed(lon, 9), fixed(roleFloat(row, RadiusRole), 6),
                                       fixed(roleFloat(row, StartAngleRole), 6), fixed(roleFloat(row, EndAngleRole), 6));
                    break;
                default:
                    break;
                }
            }
        }
    }
    bodies << QStringLiteral("PZTCTT,");
    return bodies;
}
