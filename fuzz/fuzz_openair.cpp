// The OpenAir reader on arbitrary bytes, and the upload bodies built from
// what it read: whatever the file holds, every body is one framed sentence of
// at most 255 characters that the instrument reads back as that body.
#include "airspace/airspace.h"
#include "airspace/airspaceselection.h"
#include "airspace/airspacesentences.h"
#include "fuzzcheck.h"
#include "link/sentenceframing.h"
#include "link/sentencetext.h"

#include <cstddef>
#include <cstdint>
#include <utility>

// Loads the fuzz input as an airspace file, moves it into a fresh selection (where it becomes file
// 0), and counts its airspaces that are both chosen and sendable while checking that no set-aside
// airspace is chosen. It then builds the upload bodies from that selection and requires the list
// to begin with "PZTCTR," and end with "PZTCTT,". Each body must fit within MaxSentenceBody, hold
// only Latin-1 characters so toLatin1 loses nothing, frame to a single sentence, and unframe back
// to the same bytes. The number of bodies starting with "PZTCTD," must equal the count of chosen,
// sendable airspaces.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), int(size));

    AirSpace reader;
    AirspaceFile file = reader.LoadFromData(data);
    KX_FUZZ_CHECK(file.totalBytes >= 0, "the byte total is never negative");
    AirspaceSelection selection;
    selection.addFile(std::move(file));

    int sendable = 0;
    const AirspaceFile &read = selection.file(0);
    for (int a = 0; a < int(read.airspaces.size()); ++a) {
        const Airspace &space = read.airspaces[size_t(a)];
        if (selection.isChosen(0, a) && space.isSendable())
            ++sendable;
        if (space.isSetAside())
            KX_FUZZ_CHECK(!selection.isChosen(0, a), "a set-aside airspace is never chosen");
    }

    const QStringList bodies = airspaceUploadBodies(selection);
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
