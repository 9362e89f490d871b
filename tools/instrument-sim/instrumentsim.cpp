#include "instrumentsim.h"

#include "link/instrumentmodels.h"
#include "link/sentenceframing.h"

#include <QFile>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QDeadlineTimer>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {
// An FT232R bridge, as the older instruments carry it.
constexpr quint16 FtdiBridgeProductId = 0x6001;
// A line that never ends is not kept for ever.
constexpr int MaxLineLength = 4096;
// Output for a reader that does not read is dropped beyond this.
constexpr int MaxPendingOutput = 1 << 16;
}

quint16 nativeProductIdForName(const QString &strModel)
{
    int count = 0;
    const InstrumentModel *models = instrumentModels(&count);
    for (int i = 0; i < count; ++i) {
        if (strModel == QLatin1String(models[i].strNative))
            return quint16(modelCode(NewerFamilyBase, models[i].iIndex));
    }
    return 0;
}

quint16 InstrumentSimConfig::vendorId() const
{
    return family == Older ? FtdiVendorId : NativeVendorId;
}

quint16 InstrumentSimConfig::productId() const
{
    if (uProductId != 0)
        return uProductId;
    if (family == Older)
        return FtdiBridgeProductId;
    const quint16 pid = nativeProductIdForName(strModel);
    return pid ? pid : quint16(modelCode(NewerFamilyBase, 1));
}

InstrumentSim::InstrumentSim(const InstrumentSimConfig &config)
    : cfg(config)
{
}

InstrumentSim::~InstrumentSim()
{
    stop();
}

QString InstrumentSim::portEntry() const
{
    return QStringLiteral("%1@%2:%3").arg(strPtyPath)
        .arg(cfg.vendorId(), 4, 16, QLatin1Char('0'))
        .arg(cfg.productId(), 4, 16, QLatin1Char('0'));
}

bool InstrumentSim::start(QString *pstrError)
{
    if (pThread)
        return true;
    auto fail = [&](const QString &what) {
        if (pstrError)
            *pstrError = QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(strerror(errno)));
        closeFds();
        return false;
    };
    // Not inherited: a program started beside the stand-in must not keep the line
    // alive after the stand-in hangs up.
    iMasterFd = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (iMasterFd < 0)
        return fail(QStringLiteral("posix_openpt"));
    if (grantpt(iMasterFd) != 0 || unlockpt(iMasterFd) != 0)
        return fail(QStringLiteral("grantpt/unlockpt"));
    const char *name = ptsname(iMasterFd);
    if (!name)
        return fail(QStringLiteral("ptsname"));
    strPtyPath = QString::fromLocal8Bit(name);
    // Raw line: no echo, no line editing, no CR/LF translation in either direction.
    termios tio{};
    if (tcgetattr(iMasterFd, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(iMasterFd, TCSANOW, &tio);
    }
    fcntl(iMasterFd, F_SETFL, fcntl(iMasterFd, F_GETFL) | O_NONBLOCK);

    if (!cfg.strLogPath.isEmpty()) {
        pLog = new QFile(cfg.strLogPath);
        if (!pLog->open(QIODevice::WriteOnly | QIODevice::Append)) {
            if (pstrError)
                *pstrError = QStringLiteral("log %1: %2").arg(cfg.strLogPath, pLog->errorString());
            delete pLog;
            pLog = nullptr;
            closeFds();
            return false;
        }
    }

    pThread = new QThread;
    pThread->setObjectName(QStringLiteral("InstrumentSim"));
    pContext = new QObject;
    pContext->moveToThread(pThread);
    pThread->start();
    replyClock.start();
    runOnEngine([this] {
        pReadNotifier = new QSocketNotifier(iMasterFd, QSocketNotifier::Read, pContext);
        QObject::connect(pReadNotifier, &QSocketNotifier::activated, pContext, [this] { onReadable(); });
        pWriteNotifier = new QSocketNotifier(iMasterFd, QSocketNotifier::Write, pContext);
        pWriteNotifier->setEnabled(false);
        QObject::connect(pWriteNotifier, &QSocketNotifier::activated, pContext, [this] { onWritable(); });
        pSlavePoll = new QTimer(pContext);
        pSlavePoll->setInterval(10);
        QObject::connect(pSlavePoll, &QTimer::timeout, pContext, [this] { pollForSlave(); });
        if (cfg.iStreamIntervalMs > 0) {
            pStreamTimer = new QTimer(pContext);
            pStreamTimer->setInterval(cfg.iStreamIntervalMs);
            QObject::connect(pStreamTimer, &QTimer::timeout, pContext, [this] { streamOne(); });
            pStreamTimer->start();
        }
        // Until someone opens the port the master only reports a hang-up.
        pollForSlave();
    }, true);
    return true;
}

void InstrumentSim::stop()
{
    if (!pThread)
        return;
    runOnEngine([this] {
        delete pReadNotifier;
        pReadNotifier = nullptr;
        delete pWriteNotifier;
        pWriteNotifier = nullptr;
        delete pSlavePoll;
        pSlavePoll = nullptr;
        delete pStreamTimer;
        pStreamTimer = nullptr;
        closeFds();
    }, true);
    pThread->quit();
    pThread->wait();
    delete pContext;
    pContext = nullptr;
    delete pThread;
    pThread = nullptr;
    if (pLog) {
        pLog->close();
        delete pLog;
        pLog = nullptr;
    }
}

bool InstrumentSim::isRunning() const
{
    return pThread != nullptr;
}

void InstrumentSim::closeFds()
{
    if (iMasterFd >= 0)
        ::close(iMasterFd);
    iMasterFd = -1;
}

void InstrumentSim::runOnEngine(std::function<void()> fn, bool bWait)
{
    if (!pContext)
        return;
    if (QThread::currentThread() == pThread) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(pContext, std::move(fn),
                              bWait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

QList<QByteArray> InstrumentSim::receivedLines() const
{
    QMutexLocker lock(&mutex);
    return lines;
}

QList<QByteArray> InstrumentSim::receivedBodies() const
{
    QMutexLocker lock(&mutex);
    return bodies;
}

int InstrumentSim::badChecksumCount() const
{
    QMutexLocker lock(&mutex);
    return iBadChecksums;
}

bool InstrumentSim::isHungUp() const
{
    QMutexLocker lock(&mutex);
    return bHungUp;
}

bool InstrumentSim::waitForLines(int iCount, int iTimeoutMs) const
{
    QDeadlineTimer deadline(iTimeoutMs);
    QMutexLocker lock(&mutex);
    while (lines.size() < iCount) {
        if (!linesArrived.wait(&mutex, deadline))
            return lines.size() >= iCount;
    }
    return true;
}

void InstrumentSim::setRawHandler(std::function<void(const QByteArray &)> handler)
{
    if (!pThread) {
        rawHandler = std::move(handler);
        return;
    }
    runOnEngine([this, handler] { rawHandler = handler; }, true);
}

void InstrumentSim::writeRaw(const QByteArray &bytes)
{
    runOnEngine([this, bytes] { queueWrite(bytes); }, false);
}

void InstrumentSim::runLater(int iDelayMs, std::function<void()> callback)
{
    runOnEngine([this, iDelayMs, callback] {
        QTimer::singleShot(qMax(0, iDelayMs), pContext, callback);
    }, false);
}

void InstrumentSim::pollForSlave()
{
    if (iMasterFd < 0)
        return;
    pollfd p{iMasterFd, POLLIN, 0};
    const bool noReader = ::poll(&p, 1, 0) >= 0 && (p.revents & POLLHUP);
    if (noReader) {
        // Nobody has the port open: what a device sends now is lost, as on a plain
        // serial line, unless it keeps it for the next open.
        if (!cfg.bKeepOutput)
            outBuffer.clear();
        pReadNotifier->setEnabled(false);
        pWriteNotifier->setEnabled(false);
        pSlavePoll->start();
    } else {
        pSlavePoll->stop();
        pReadNotifier->setEnabled(true);
        if (!outBuffer.isEmpty())
            pWriteNotifier->setEnabled(true);
    }
}

void InstrumentSim::onReadable()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(iMasterFd, buffer, sizeof buffer);
        if (n > 0) {
            const QByteArray bytes(buffer, int(n));
            if (rawHandler)
                rawHandler(bytes);
            else
                handleBytes(bytes);
            if (iMasterFd < 0)
                return;   // hung up while handling
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return;
        // EIO: the last reader closed the port.
        pollForSlave();
        return;
    }
}

void InstrumentSim::queueWrite(const QByteArray &bytes)
{
    if (iMasterFd < 0 || !pSlavePoll)
        return;
    const bool noReader = pSlavePoll->isActive();
    if (noReader && !cfg.bKeepOutput)
        return;
    if (outBuffer.size() + bytes.size() > MaxPendingOutput)
        return;
    outBuffer += bytes;
    // Held until someone opens the port (pollForSlave sends it then).
    if (!noReader)
        onWritable();
}

void InstrumentSim::onWritable()
{
    while (!outBuffer.isEmpty() && iMasterFd >= 0) {
        const ssize_t n = ::write(iMasterFd, outBuffer.constData(), size_t(outBuffer.size()));
        if (n > 0) {
            outBuffer.remove(0, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            pWriteNotifier->setEnabled(true);
            return;
        }
        outBuffer.clear();
        break;
    }
    if (pWriteNotifier)
        pWriteNotifier->setEnabled(false);
}

void InstrumentSim::handleBytes(const QByteArray &bytes)
{
    for (char c : bytes) {
        if (bHangUpPending)
            return;   // the line is cut after the n-th sentence, however fast the next come
        if (c == '\n') {
            // A CR stays in the line: the editor ends sentences in LF alone, so a
            // CR LF line fails the framing check instead of passing unnoticed.
            const QByteArray line = lineBuffer;
            lineBuffer.clear();
            handleLine(line);
            if (iMasterFd < 0)
                return;
        } else if (lineBuffer.size() < MaxLineLength) {
            lineBuffer += c;
        }
    }
}

void InstrumentSim::handleLine(const QByteArray &line)
{
    QByteArray body;
    const bool framed = unframeSentence(line, &body);
    {
        QMutexLocker lock(&mutex);
        lines << line;
        if (framed)
            bodies << body;
        else
            ++iBadChecksums;
        linesArrived.wakeAll();
    }
    if (pLog) {
        pLog->write(line + '\n');
        pLog->flush();
    }
    if (cfg.bMute || cfg.iStreamIntervalMs > 0)
        return;

    const QByteArray text = framed ? body : line.mid(line.startsWith('$') ? 1 : 0);
    const int comma = text.indexOf(',');
    const QByteArray tag = comma < 0 ? text : text.left(comma);
    if (framed && tag == "PZTSNP") {
        // Newer instruments answer it too, though the link never asks them.
        if (cfg.bNoSerialField) {
            // Ended the common way, "*" straight after the last field: no third
            // field, so no serial number.
            const QByteArray answer = "PZTSNP," + cfg.strModel.toLatin1() + ",1.0";
            sendReplyBytes('$' + answer + '*' + frameSentence(answer).right(3));
        } else
            reply("PZTSNP," + cfg.strModel.toLatin1() + ",2.10," + cfg.strSerial.toLatin1());
        return;
    }
    const int n = ++iSentences;
    if (n == cfg.iSilentAt)
        return;
    const bool refuse = !framed || n == cfg.iNakAt;
    const int sendsInMs = reply((tag.isEmpty() ? QByteArray("PZTFLO") : tag) + (refuse ? ",NAK" : ",ACK"),
                                n == cfg.iDelayOnceAt ? cfg.iDelayOnceMs : 0);
    if (cfg.iHangUpAfter > 0 && n >= cfg.iHangUpAfter) {
        bHangUpPending = true;
        // After the reply has gone out (it may itself be delayed).
        QTimer::singleShot(sendsInMs + (cfg.bSplitReplies ? 60 : 0) + 20, pContext, [this] { hangUp(); });
    }
}

int InstrumentSim::reply(const QByteArray &body, int iExtraDelayMs)
{
    QByteArray bytes = frameSentence(body);
    if (cfg.bCrLf)
        bytes.insert(bytes.size() - 1, '\r');
    if (cfg.iJunkBytes > 0) {
        // Noise without '$' or line ends, as a line that picked up garbage would carry.
        static const char noise[] = "#~\x01\xfe\x7fGARBAGE%!\x10 ";
        QByteArray junk;
        for (int i = 0; i < cfg.iJunkBytes; ++i)
            junk += noise[i % (sizeof noise - 1)];
        bytes.prepend(junk);
    }
    // One reply after the other, as a device that works through its input in
    // order: a late reply holds back the ones behind it.
    const qint64 now = replyClock.elapsed();
    const qint64 afterPending = iReplyFreeAtMs > now ? iReplyFreeAtMs + 1 : 0;
    const qint64 due = qMax(now + cfg.iDelayMs + qMax(0, iExtraDelayMs), afterPending);
    iReplyFreeAtMs = due;
    const int inMs = int(due - now);
    // Precise: a coarse timer (the default from 2 s on) could let a later reply overtake.
    if (inMs > 0)
        QTimer::singleShot(inMs, Qt::PreciseTimer, pContext, [this, bytes] { sendReplyBytes(bytes); });
    else
        sendReplyBytes(bytes);
    return inMs;
}

void InstrumentSim::sendReplyBytes(const QByteArray &bytes)
{
    if (!cfg.bSplitReplies || bytes.size() < 2) {
        queueWrite(bytes);
        return;
    }
    const int half = bytes.size() / 2;
    queueWrite(bytes.left(half));
    const QByteArray rest = bytes.mid(half);
    QTimer::singleShot(30, pContext, [this, rest] { queueWrite(rest); });
}

void InstrumentSim::streamOne()
{
    // Position fixes and pressure altitudes, as GPS receivers and loggers send them.
    ++iStreamCount;
    const QByteArray body = (iStreamCount % 2)
        ? QByteArray("GPRMC,120000.") + QByteArray::number(iStreamCount % 100)
              + ",A,4703.120,N,00823.450,E,42.0,270.0,130624,,,A"
        : QByteArray("PGRMZ,") + QByteArray::number(1200 + iStreamCount % 50) + ",f,3";
    queueWrite(frameSentence(body));
}

void InstrumentSim::hangUp()
{
    delete pReadNotifier;
    pReadNotifier = nullptr;
    delete pWriteNotifier;
    pWriteNotifier = nullptr;
    if (pSlavePoll)
        pSlavePoll->stop();
    if (pStreamTimer)
        pStreamTimer->stop();
    outBuffer.clear();
    closeFds();
    QMutexLocker lock(&mutex);
    bHungUp = true;
}
