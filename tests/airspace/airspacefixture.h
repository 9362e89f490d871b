// Small helpers shared by the airspace tests: read OpenAir text into the model
// and describe it compactly, so that tables of cases can state what they expect.
#pragma once

#include "airspace/airspace.h"
#include "airspace/airspaceselection.h"

#include <QDir>
#include <QStringList>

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
