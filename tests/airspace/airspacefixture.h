// Small helpers shared by the airspace tests: load OpenAir text into rows and
// describe the rows compactly, so that tables of cases can state what they expect.
#pragma once

#include "airspace/airspace.h"

#include <QDir>
#include <QStringList>
#include <QTreeWidgetItem>
#include <memory>

// A root row whose children are file rows, as the dialog's tree has them.
struct AirspaceTree {
    std::unique_ptr<QTreeWidgetItem> root{new QTreeWidgetItem};

    // Adds one file row read from text; returns the reader's total.
    int addFile(const QByteArray &text, const QString &name = QStringLiteral("fixture.txt"))
    {
        auto *file = new QTreeWidgetItem;
        file->setText(0, name);
        file->setFlags(file->flags() | Qt::ItemIsUserCheckable);
        file->setCheckState(0, Qt::Checked);
        AirSpace reader;
        const int total = reader.LoadFromData(file, text);
        root->addChild(file);
        return total;
    }
    QTreeWidgetItem *file(int i) const { return root->child(i); }
    QTreeWidgetItem *airspace(int f, int a) const { return root->child(f)->child(a); }
};

// "name|class|bytes|label,label,..." per airspace row, one line each.
inline QString describeAirspaces(const QTreeWidgetItem *file)
{
    QStringList lines;
    for (int a = 0; a < file->childCount(); ++a) {
        const QTreeWidgetItem *space = file->child(a);
        QStringList labels;
        for (int g = 0; g < space->childCount(); ++g)
            labels << space->child(g)->text(0);
        lines << QStringLiteral("%1|%2|%3|%4").arg(space->text(0), space->text(1), space->text(2), labels.join(','));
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
