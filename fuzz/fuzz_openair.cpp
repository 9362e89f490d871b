// The OpenAir reader on arbitrary bytes, and the upload bodies built from
// what it read: whatever the file holds, every body is one framed sentence of
// at most 255 characters that the instrument reads back as that body.
#include "airspace/airspace.h"
#include "airspace/airspacesentences.h"
#include "fuzzcheck.h"
#include "link/sentenceframing.h"
#include "link/sentencetext.h"

#include <QTreeWidgetItem>

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), int(size));

    std::unique_ptr<QTreeWidgetItem> root(new QTreeWidgetItem);
    auto *file = new QTreeWidgetItem;
    file->setFlags(file->flags() | Qt::ItemIsUserCheckable);
    file->setCheckState(0, Qt::Checked);
    AirSpace reader;
    const int total = reader.LoadFromData(file, data);
    root->addChild(file);
    KX_FUZZ_CHECK(total >= 0, "the byte total is never negative");

    int sendable = 0;
    for (int a = 0; a < file->childCount(); ++a) {
        const QTreeWidgetItem *space = file->child(a);
        if (space->checkState(0) == Qt::Checked && space->childCount() > 0 && !isSetAside(space))
            ++sendable;
        if (isSetAside(space))
            KX_FUZZ_CHECK(space->checkState(0) != Qt::Checked, "a set-aside airspace is never ticked");
    }

    const QStringList bodies = airspaceUploadBodies(root.get());
    KX_FUZZ_CHECK(bodies.size() >= 2 && bodies.first() == QLatin1String("PZTCTR,")
                      && bodies.last() == QLatin1String("PZTCTT,"),
                  "the list is framed by PZTCTR and PZTCTT");
    int headers = 0;
    for (const QString &body : bodies) {
        KX_FUZZ_CHECK(body.size() <= MaxSentenceBody, "every upload body is at most 255 characters");
        for (QChar c : body)
            KX_FUZZ_CHECK(c.unicode() <= 0xFF, "every body is Latin-1, nothing lost on the way out");
        const QByteArray latin1 = body.toLatin1();
        const QByteArray line = frameSentence(latin1);
        KX_FUZZ_CHECK(KxFuzz::isOneSentence(line), "every upload body frames as exactly one sentence");
        QByteArray back;
        KX_FUZZ_CHECK(unframeSentence(line.chopped(1), &back) && back == latin1,
                      "the instrument reads back the very body");
        if (body.startsWith(QLatin1String("PZTCTD,")))
            ++headers;
    }
    KX_FUZZ_CHECK(headers == sendable, "one header per ticked airspace with geometry, none for the set-aside");
    return 0;
}
