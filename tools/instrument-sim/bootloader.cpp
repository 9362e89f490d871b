/*
 * Implements the instrument's side of a block-request upload over raw bytes. feed() buffers input
 * in pending and splits it into 8-byte start packets and 1030-byte block packets; handleStart
 * opens or resumes a session and answers READY plus the model digit, handleBlock checks and stores
 * a block, and askNext either requests the next index from sessionOrder or sends END and writes
 * the image file. attach() routes an InstrumentSim's received bytes through feed and writes the
 * answers back. The observation fields are read under mutex from any thread, while the protocol
 * state is changed only inside feed.
 */
#include "bootloader.h"

#include "instrumentsim.h"

#include <QFile>
#include <QMutexLocker>
#include <QSaveFile>

namespace {
const QByteArray StartMagic("!ZA!", 4);
// Four magic bytes followed by the little-endian 32-bit block count.
constexpr int StartSize = 8;
// A hostile count must not make the stand-in allocate without bound.
constexpr quint32 MaxKeptBlocks = 1024;

// Low byte first, so the bytes 03 00 00 00 give 3; the uchar cast keeps bytes from 0x80 upward
// from sign-extending.
quint32 readLe32(const char *p)
{
    const auto *u = reinterpret_cast<const uchar *>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}
}

// Parses into a temporary, so a bad entry leaves order and bOrderGiven untouched; empty parts are
// skipped, so "" sets an empty order that askNext answers with END at once.
bool BootLoaderConfig::setOrder(const QString &strOrder)
{
    QList<quint32> parsed;
    const QStringList parts = strOrder.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const quint32 v = part.trimmed().toUInt(&ok);
        if (!ok)
            return false;
        parsed.append(v);
    }
    order = parsed;
    bOrderGiven = true;
    return true;
}

quint16 bootLoaderBlockCheck(const QByteArray &record)
{
    // Each word is XORed with its index 0..513; the XOR of those indexes is 1.
    // What remains is the XOR of the even bytes (low) and of the odd bytes (high).
    uchar lo = 0, hi = 0;
    // A trailing odd byte is ignored; for an all-zero 1028-byte record the result is 0x0001.
    for (int i = 0; i + 1 < record.size(); i += 2) {
        lo ^= uchar(record[i]);
        hi ^= uchar(record[i + 1]);
    }
    return quint16(((hi << 8) | lo) ^ 1);
}

BootLoader::BootLoader(const BootLoaderConfig &config)
    : cfg(config)
{
}

BootLoader::~BootLoader()
{
    detach();
}

void BootLoader::attach(InstrumentSim &sim, bool bOnRequest)
{
    detach();
    if (cfg.cModelDigit == 0)
        cfg.cModelDigit = char('0' + (sim.config().productId() & 0xFF) % 10);
    pSim = &sim;
    bUpdating = !bOnRequest;
    sim.setRawHandler([this, bOnRequest](const QByteArray &received) {
        QByteArray bytes = received;
        if (bOnRequest && !bUpdating) {
            // An instrument in normal use: sentences, until the editor starts an update.
            const int at = bytes.indexOf(StartMagic);
            if (at < 0) {
                pSim->feedSentences(bytes);
                return;
            }
            // Bytes before the magic still go to sentence handling, so a sentence and a start
            // packet arriving in one read are both served.
            pSim->feedSentences(bytes.left(at));
            bytes = bytes.mid(at);
            bUpdating = true;
            note(QStringLiteral("update mode"));
        }
        const QByteArray answer = feed(bytes);
        // After END the next bytes are treated as sentences again.
        if (bOnRequest && isFinished())
            bUpdating = false;
        if (answer.isEmpty() || !pSim)
            return;
        if (cfg.iSplitDelayMs <= 0) {
            pSim->writeRaw(answer);
            return;
        }
        InstrumentSim *target = pSim;
        // The first three bytes go out now and the rest iSplitDelayMs later, e.g. "REA" and then
        // the remaining bytes of the READY answer.
        const QByteArray rest = answer.mid(3);
        target->writeRaw(answer.left(3));
        target->runLater(cfg.iSplitDelayMs, [target, rest] { target->writeRaw(rest); });
    });
}

void BootLoader::detach()
{
    if (pSim && pSim->isRunning())
        pSim->setRawHandler({});
    pSim = nullptr;
}

QByteArray BootLoader::feed(const QByteArray &bytes)
{
    QByteArray out;
    pending += bytes;
    for (;;) {
        // A start packet is recognised in every state: the editor starts over
        // whenever it lost track, also while a block is awaited.
        if (pending.startsWith(StartMagic) && pending.size() >= StartSize) {
            const quint32 uCount = readLe32(pending.constData() + 4);
            // While a block is awaited, a start packet with a different count is not honoured; its
            // bytes fall through and are read as block data.
            if (state != AwaitBlock || !bSession || uCount == uBlockCount) {
                pending.remove(0, StartSize);
                handleStart(uCount, out);
                continue;
            }
        }
        if (state == AwaitBlock) {
            if (pending.size() < PacketSize)
                break;
            const QByteArray packet = pending.left(PacketSize);
            pending.remove(0, PacketSize);
            handleBlock(packet, out);
            continue;
        }
        // Waiting for a start packet (or quiet): skip what cannot begin one.
        const int iMagic = pending.indexOf(StartMagic);
        // At index 0 with fewer than 8 bytes, the loop breaks to wait for the rest of the start
        // packet.
        if (iMagic > 0) {
            pending.remove(0, iMagic);
            continue;
        }
        if (iMagic < 0)
            pending = pending.right(StartMagic.size() - 1);
        break;
    }
    return out;
}

void BootLoader::handleStart(quint32 uCount, QByteArray &out)
{
    {
        QMutexLocker lock(&mutex);
        ++iStarts;
        bFinished = false;
    }
    note(QStringLiteral("start %1").arg(uCount));
    // A mute loader still counts and logs the start but sends nothing.
    if (cfg.bMute) {
        state = AwaitStart;
        return;
    }
    if (bSession && uCount == uBlockCount) {
        // The editor started over mid-upload: carry on where the order stands.
        note(QStringLiteral("restart"));
    } else {
        bSession = true;
        bStalled = false;
        uBlockCount = uCount;
        iNextOrder = 0;
        iBlocksReceived = 0;
        sessionOrder = cfg.order;
        if (!cfg.bOrderGiven) {
            sessionOrder.clear();
            for (quint32 i = 0; i < uCount; ++i)
                sessionOrder.append(i);
        }
        QMutexLocker lock(&mutex);
        // At most 1024 blocks are kept, so a count of 0xFFFFFFFF allocates 1024 * 1028 bytes and
        // no more.
        image = QByteArray(int(qMin(uCount, MaxKeptBlocks)) * BlockSize, '\0');
    }
    if (!bStraySent && !cfg.strayBeforeReady.isEmpty()) {
        out += cfg.strayBeforeReady;
        bStraySent = true;
    }
    out += QByteArray("READY") + cfg.cModelDigit;
    note(QStringLiteral("ready %1").arg(QLatin1Char(cfg.cModelDigit)));
    askNext(out);
}

void BootLoader::handleBlock(const QByteArray &packet, QByteArray &out)
{
    const quint32 uIndex = uRequestedBlock;
    const QByteArray record = packet.left(BlockSize);
    // The check is the two bytes after the record, low byte first.
    const quint16 uCheck = quint16(uchar(packet[BlockSize]) | uchar(packet[BlockSize + 1]) << 8);
    if (uCheck != bootLoaderBlockCheck(record)) {
        QMutexLocker lock(&mutex);
        ++iBadChecks;
        eventList.append(QStringLiteral("bad check %1").arg(uIndex));
    } else {
        QMutexLocker lock(&mutex);
        blocks.append(uIndex);
        eventList.append(QStringLiteral("block %1").arg(uIndex));
        // Indexes beyond the kept image are listed in blocks but not written into image.
        if (qint64(uIndex + 1) * BlockSize <= image.size())
            image.replace(int(uIndex) * BlockSize, BlockSize, record);
    }
    // Blocks that fail the check count as well: they move toward the stall and are not requested
    // again.
    ++iBlocksReceived;
    // Stalls at most once per session, because bStalled is reset only when a new session opens.
    if (cfg.iStallAfter > 0 && !bStalled && iBlocksReceived == cfg.iStallAfter) {
        bStalled = true;
        state = Quiet;
        note(QStringLiteral("stall"));
        return;
    }
    askNext(out);
}

void BootLoader::askNext(QByteArray &out)
{
    // Wraps to the first entry instead of ending; an empty order still ends.
    if (cfg.bNeverEnd && iNextOrder >= sessionOrder.size() && !sessionOrder.isEmpty())
        iNextOrder = 0;
    if (iNextOrder < sessionOrder.size()) {
        uRequestedBlock = sessionOrder.at(iNextOrder++);
        out += QByteArray("RQ") + le32(uRequestedBlock);
        state = AwaitBlock;
        note(QStringLiteral("request %1").arg(uRequestedBlock));
        return;
    }
    out += QByteArray("END") + QByteArray(3, '\0');
    state = AwaitStart;
    bSession = false;
    QByteArray kept;
    {
        QMutexLocker lock(&mutex);
        bFinished = true;
        eventList.append(QStringLiteral("end"));
        // The image is copied under the lock, and the file is written outside it; QSaveFile
        // replaces the file only when commit succeeds.
        kept = image;
    }
    if (!cfg.strImagePath.isEmpty()) {
        QSaveFile file(cfg.strImagePath);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(kept);
            file.commit();
        }
    }
}

void BootLoader::note(const QString &event)
{
    QMutexLocker lock(&mutex);
    eventList.append(event);
}

QStringList BootLoader::events() const
{
    QMutexLocker lock(&mutex);
    return eventList;
}

int BootLoader::startCount() const
{
    QMutexLocker lock(&mutex);
    return iStarts;
}

QList<quint32> BootLoader::receivedBlocks() const
{
    QMutexLocker lock(&mutex);
    return blocks;
}

int BootLoader::badCheckCount() const
{
    QMutexLocker lock(&mutex);
    return iBadChecks;
}

QByteArray BootLoader::receivedImage() const
{
    QMutexLocker lock(&mutex);
    return image;
}

bool BootLoader::isFinished() const
{
    QMutexLocker lock(&mutex);
    return bFinished;
}
