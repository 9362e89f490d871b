// Small helpers shared by the airspace tests: read OpenAir text into the model
// and describe it compactly, so that tables of cases can state what they expect.
#pragma once

#include "airspace/airspace.h"
#include "airspace/airspaceselection.h"

#include <QDir>
#include <QPair>
#include <QStringList>
#include <QVector>

#include <vector>

// The files read so far and their chosen flags, as the dialog and the
// command-line tool hold them.
struct AirspaceFixture {
    AirspaceSelection selection;

    // Adds one file read from text, every airspace chosen; returns the reader's total.
    int addFile(const QByteArray &text, const QString &name = QStringLiteral("fixture.txt"))
    {
        AirspaceFile file = AirSpace().LoadFromData(text);
        file.path = name;
        const int total = file.totalBytes;
        selection.addFile(std::move(file));
        return total;
    }
    const AirspaceFile &file(int f) const { return selection.file(f); }
    const Airspace &airspace(int f, int a) const { return selection.file(f).airspaces.at(size_t(a)); }
};

// The shapes of an airspace, as the dialog shows them and the upload sends them.
inline std::vector<AirspaceShape> shapesOf(const Airspace &space)
{
    std::vector<AirspaceShape> shapes;
    appendAirspaceShapes(shapes, space);
    return shapes;
}

// "name|class|bytes|label,label,..." per airspace, one line each.
inline QString describeAirspaces(const AirspaceFile &file)
{
    QStringList lines;
    for (const Airspace &space : file.airspaces) {
        QStringList labels;
        for (const AirspaceShape &shape : shapesOf(space))
            labels << airspaceShapeLabel(shape.kind);
        lines << QStringLiteral("%1|%2|%3|%4").arg(space.name, airspaceClassText(space.classCode),
                                                   QString::number(space.bytes), labels.join(','));
    }
    return lines.join('\n');
}

// The folder of the national OpenAir files written by others: KX_OPENAIR_DIR when
// set, else ../shared/openair beside the clone. A clone alone has no such folder;
// the tests that need it then skip.
inline QString nationalOpenAirDir()
{
    const QString custom = qEnvironmentVariable("KX_OPENAIR_DIR");
    return custom.isEmpty() ? QDir::cleanPath(QStringLiteral(KX_SOURCE_DIR "/../shared/openair")) : custom;
}

inline bool haveNationalOpenAirFiles()
{
    return QDir(nationalOpenAirDir()).exists(QStringLiteral("Germany.txt"));
}

#define KX_SKIP_WITHOUT_NATIONAL_FILES()                                                                      \
    do {                                                                                                     \
        if (!haveNationalOpenAirFiles())                                                                     \
            QSKIP(qPrintable(QStringLiteral("national OpenAir files not found in %1 (set KX_OPENAIR_DIR)") \
                                 .arg(nationalOpenAirDir())));                                               \
    } while (false)

// A row of square airspaces north of 45°N 6°E, each 40" a side with a point every
// 5" (32 points, 352 bytes: 372 of them fit), the i-th one's south-west corner i+1
// minutes of latitude north of that home, so that their order by distance is
// their file order. Every fifth is class E, every seventh from the fourth has
// its floor at FL 250, every eleventh from the sixth at 12000 ft; the rest are R
// from the ground.
inline QByteArray plannerRowFixture(int count = 400)
{
    QByteArray text;
    const auto dms = [](int seconds) {
        return QByteArray::number(seconds / 3600).rightJustified(2, '0') + ':'
               + QByteArray::number(seconds / 60 % 60).rightJustified(2, '0') + ':'
               + QByteArray::number(seconds % 60).rightJustified(2, '0');
    };
    for (int i = 0; i < count; ++i) {
        text += "AC " + QByteArray(i % 5 == 4 ? "E" : "R") + "\nAN Row " + QByteArray::number(i) + "\n";
        text += i % 7 == 3 ? "AL FL250\n" : i % 11 == 5 ? "AL 12000ft\n" : "AL SFC\n";
        text += "AH FL300\n";
        const int south = 45 * 3600 + (i + 1) * 60;
        const int west = 6 * 3600;
        QVector<QPair<int, int>> ring;   // (lat, lon) in seconds, anticlockwise from the south-west corner
        for (int s = 0; s < 8; ++s)
            ring.append({south, west + 5 * s});
        for (int s = 0; s < 8; ++s)
            ring.append({south + 5 * s, west + 40});
        for (int s = 0; s < 8; ++s)
            ring.append({south + 40, west + 40 - 5 * s});
        for (int s = 0; s < 8; ++s)
            ring.append({south + 40 - 5 * s, west});
        for (const auto &p : ring)
            text += "DP " + dms(p.first) + " N 0" + dms(p.second) + " E\n";
    }
    return text;
}

// Which rows of plannerRowFixture a filter admits.
inline bool plannerRowIsE(int i) { return i % 5 == 4; }
inline double plannerRowFloorMetres(int i) { return i % 7 == 3 ? 250 * 30.48 : i % 11 == 5 ? 12000 * 0.3048 : 0.0; }
