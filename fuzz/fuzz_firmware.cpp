// The firmware file check and the block serving, driven by the stand-in's
// boot loader asking for blocks in an order taken from the input.
//   input: one byte n, then n little-endian 16-bit block indexes to ask for,
//          then the firmware file itself.
// A file that is accepted has exactly as many blocks as whole records behind
// its header; no block at or past that count is ever served, and every block
// served is the file's own record, with a check the boot loader agrees with.
#include "bootloader.h"
#include "firmware/firmwarefile.h"
#include "firmware/firmwaretodevice.h"
#include "fuzzcheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Removed at exit, also when the regression tests run the target.
QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// The editor's side of the upload, as firmwareToDevice serves it: a request
// within the image gets its record and check, one beyond it a new start.
void serveUpload(const FirmwareFile &firmware, const QByteArray &fileBytes, const QList<quint32> &order)
{
    const quint32 count = firmware.blockCount();
    BootLoaderConfig config;
    config.cModelDigit = char('0' + firmware.modelIndex());
    config.bOrderGiven = true;
    config.order = order;
    BootLoader loader(config);

    QList<quint32> served;
    QByteArray answer = loader.feed(firmwareToDevice::startPacket(count));
    // Each request is answered once; restarts add one round each. Records that
    // hold start packets make the boot loader start over inside the blocks it
    // receives, every start asks again, and the requests multiply round by
    // round: such a conversation is cut once far more blocks than asked for
    // have been served, and then only what was served is checked.
    const int servedLimit = 4 * (order.size() + 4);
    bool bCut = false;
    for (int round = 0; round < 2 * order.size() + 4 && !answer.isEmpty() && !bCut; ++round) {
        KX_FUZZ_CHECK(answer.size() % 6 == 0, "boot loader messages are six bytes each");
        QByteArray reply;
        for (int at = 0; at < answer.size(); at += 6) {
            const QByteArray message = answer.mid(at, 6);
            if (!message.startsWith("RQ"))
                continue;
            const quint32 index = qFromLittleEndian<quint32>(message.constData() + 2);
            const uchar *record = firmware.blockRecord(index);
            if (!record) {
                KX_FUZZ_CHECK(index >= count, "every block within the count is served");
                reply += firmwareToDevice::startPacket(count);
                continue;
            }
            KX_FUZZ_CHECK(index < count, "no block at or past the count is served");
            const uchar *image = reinterpret_cast<const uchar *>(firmware.image().constData());
            KX_FUZZ_CHECK(record == image + qsizetype(index) * Firmware::BlockSize
                              && qsizetype(index + 1) * Firmware::BlockSize <= firmware.image().size(),
                          "a served block lies wholly within the image");
            KX_FUZZ_CHECK(std::memcmp(record, fileBytes.constData() + Firmware::HeaderSize
                                                  + qsizetype(index) * Firmware::BlockSize,
                                      Firmware::BlockSize) == 0,
                          "a served block is the file's own record");
            uchar packet[Firmware::PacketSize];
            std::memcpy(packet, record, Firmware::BlockSize);
            qToLittleEndian<quint16>(firmwareBlockCheck(record), packet + Firmware::BlockSize);
            reply += QByteArray(reinterpret_cast<const char *>(packet), Firmware::PacketSize);
            served << index;
            if (served.size() > servedLimit) {
                bCut = true;
                break;
            }
        }
        answer = reply.isEmpty() || bCut ? QByteArray() : loader.feed(reply);
    }
    if (bCut)
        return;
    // A record that begins with the start packet of its own count reads, on the
    // wire, exactly as the editor starting over: the boot loader takes it for a
    // restart and reads what follows as the next block. Real records begin with
    // a flash address, never with "!ZA!"; for such an image only what the
    // editor served is checked (above), not what the boot loader made of it.
    const QByteArray start = firmwareToDevice::startPacket(count);
    for (quint32 index : served)
        if (fileBytes.mid(Firmware::HeaderSize + int(index) * Firmware::BlockSize, start.size()) == start)
            return;
    KX_FUZZ_CHECK(loader.isFinished(), "the boot loader ends once its order is asked for");
    KX_FUZZ_CHECK(loader.badCheckCount() == 0, "the boot loader accepts the check of every block served");
    KX_FUZZ_CHECK(loader.receivedBlocks() == served, "the boot loader got exactly the blocks served");
    const QByteArray received = loader.receivedImage();
    for (quint32 index : served)
        KX_FUZZ_CHECK(received.mid(int(index) * Firmware::BlockSize, Firmware::BlockSize)
                          == fileBytes.mid(Firmware::HeaderSize + int(index) * Firmware::BlockSize, Firmware::BlockSize),
                      "the boot loader holds the file's record for each block");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return scratch().isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    if (size < 1)
        return 0;
    const int requests = qMin<int>(bytes[0] % 32, int(size - 1) / 2);
    QList<quint32> order;
    for (int i = 0; i < requests; ++i)
        order << quint32(bytes[1 + 2 * i] | bytes[2 + 2 * i] << 8);
    const size_t fileStart = 1 + 2 * size_t(requests);
    const QByteArray fileBytes(reinterpret_cast<const char *>(bytes) + fileStart, int(size - fileStart));

    const QString path = scratch().filePath(QStringLiteral("firmware.ztf"));
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(fileBytes) != fileBytes.size())
            std::abort();
    }

    FirmwareFile firmware;
    const FirmwareFile::HeaderResult header = firmware.OpenHeader(path);
    KX_FUZZ_CHECK((header == FirmwareFile::HeaderShort) == (fileBytes.size() < Firmware::HeaderSize),
                  "a header is short exactly when the file is shorter than one");
    if (header != FirmwareFile::HeaderOk)
        return 0;
    KX_FUZZ_CHECK(fileBytes.startsWith("ZTF_Ky") || fileBytes.startsWith("ZTF_Kx"), "an accepted header has the magic");
    KX_FUZZ_CHECK(firmware.modelIndex() >= 1 && firmware.modelIndex() <= 5, "an accepted header names a model");
    KX_FUZZ_CHECK(firmware.isNewerFamily() == fileBytes.startsWith("ZTF_Ky"), "the family is the magic's");

    const FirmwareFile::ImageResult image = firmware.LoadImage();
    const qint64 imageSize = fileBytes.size() - Firmware::HeaderSize;
    if (image != FirmwareFile::ImageOk) {
        KX_FUZZ_CHECK(image == FirmwareFile::ImageTooLarge && imageSize >= Firmware::ImageLimit,
                      "a readable image is refused only for its size");
        KX_FUZZ_CHECK(firmware.blockCount() == 0 && firmware.blockRecord(0) == nullptr,
                      "a refused image serves nothing");
        return 0;
    }
    KX_FUZZ_CHECK(firmware.image() == fileBytes.mid(Firmware::HeaderSize), "the image is the file behind its header");
    const quint32 count = firmware.blockCount();
    KX_FUZZ_CHECK(qint64(count) == imageSize / Firmware::BlockSize, "the count is the whole records in the image");
    for (quint32 index : {count, count + 1, count + 0x10000u, 0x7FFFFFFFu, 0xFFFFFFFFu})
        KX_FUZZ_CHECK(firmware.blockRecord(index) == nullptr, "nothing at or past the count is served");
    if (count > 0)
        KX_FUZZ_CHECK(firmware.blockRecord(count - 1) != nullptr, "the last block is served");

    serveUpload(firmware, fileBytes, order);
    return 0;
}
