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

QStringList airspaceUploadBodies(const QTreeWidgetItem *root)
{
    QStringList bodies;
    bodies << QStringLiteral("PZTCTR,");
    for (int f = 0; root && f < root->childCount(); ++f) {
        const QTreeWidgetItem *file = root->child(f);
        for (int a = 0; a < file->childCount(); ++a) {
            const QTreeWidgetItem *space = file->child(a);
            if (space->checkState(0) != Qt::Checked || space->childCount() == 0)
                continue;
            // Names come from the file: cleaned and shortened so that the header
            // stays one well-formed sentence; the numbers are never cut.
            bodies << buildFreeTextBody(headerPrefix(space), space->text(0));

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
