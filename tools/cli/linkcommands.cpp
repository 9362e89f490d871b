// Instrument commands: the ports with their instruments, and the three uploads.
#include "clicontext.h"
#include "commands.h"
#include "upload.h"

#include "catalog/catalogstate.h"
#include "document/layout.h"
#include "document/layoutsentences.h"
#include "firmware/firmwaretodevice.h"
#include "link/instrumentmodels.h"
#include "link/uploadcontroller.h"
#include "link/ztcommandsender.h"
#include "link/ztcomport.h"

#include "app/terminationsignals.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

// A bar redrawn in place makes sense only for a person watching: piped into a
// file or another program it would be thousands of lines.
bool progressShown()
{
    static const bool bTerminal = isatty(fileno(stderr)) != 0;
    return bTerminal;
}

// The one table from how an upload ended to the exit code.
struct OutcomeExit {
    int iSenderOutcome;     // ZtCommandSender::Outcome, or -1
    int iFirmwareOutcome;   // firmwareToDevice::Outcome, or -1
    int iExit;
};
const OutcomeExit outcomeExits[] = {
    {ZtCommandSender::Sent, firmwareToDevice::Done, ExitOk},
    {ZtCommandSender::NoInstrument, firmwareToDevice::NoInstrument, ExitNoInstrument},
    {ZtCommandSender::PortDenied, firmwareToDevice::PortDenied, ExitNoInstrument},
    {ZtCommandSender::PortBusy, firmwareToDevice::PortBusy, ExitNoInstrument},
    {ZtCommandSender::Unsupported, firmwareToDevice::NotForInstrument, ExitUnsupported},
    {-1, firmwareToDevice::WrongModel, ExitUnsupported},
    {-1, firmwareToDevice::OlderFamily, ExitUnsupported},
    {ZtCommandSender::TimedOut, firmwareToDevice::NotResponding, ExitTimeOut},
    {-1, firmwareToDevice::NoBootLoader, ExitTimeOut},
    {-1, firmwareToDevice::NeverFinished, ExitTimeOut},
    // The instrument went away: as for a time-out, the remedy is to start it
    // again (into its boot loader) and send once more.
    {ZtCommandSender::HungUp, firmwareToDevice::HungUp, ExitTimeOut},
    {-1, firmwareToDevice::Stopped, ExitTimeOut},   // only the time-out stops it here (signals end apart)
    {ZtCommandSender::Refused, -1, ExitRefused},
    {-1, firmwareToDevice::FileRejected, ExitBadFile},
    {-1, firmwareToDevice::ImageTooLarge, ExitBadFile},
    {-1, firmwareToDevice::ImageUnreadable, ExitBadFile},
    {-1, firmwareToDevice::NotBootLoader, ExitFailed},
    {ZtCommandSender::UploadInProgress, -1, ExitNoInstrument},
    {ZtCommandSender::Cancelled, -1, ExitFailed},
    {ZtCommandSender::CancelledBeforeSending, -1, ExitFailed},
    {ZtCommandSender::CancelledAfterAll, -1, ExitOk},
    {ZtCommandSender::Stopped, -1, ExitFailed},
};

int exitFor(ZtCommandSender::Outcome outcome)
{
    for (const OutcomeExit &row : outcomeExits)
        if (row.iSenderOutcome == outcome)
            return row.iExit;
    return ExitFailed;
}

int exitFor(firmwareToDevice::Outcome outcome)
{
    for (const OutcomeExit &row : outcomeExits)
        if (row.iFirmwareOutcome == outcome)
            return row.iExit;
    return ExitFailed;
}

// What an upload shows while it runs, as its dialog does in the editor. Status
// lines go to standard output; on a terminal the bar (or the boot loader's
// waiting count) is redrawn in place on standard error and always ends its line
// before the next status. Each status is printed when the next event comes, so
// the last one is held back: on a failure it is the error, for stderr only.
// Piped, waiting is written once and a status repeated by a restart is not.
class StatusView
{
public:
    explicit StatusView(CliContext &context) : cli(context) {}

    void status(const QString &strText)
    {
        if (bNextIsWaiting) {
            bNextIsWaiting = false;
            showWaiting(strText);
            return;
        }
        flush();
        pending = strText;
    }
    // The next status is the boot loader's waiting count.
    void waiting() { bNextIsWaiting = true; }
    void started(int iMaximum) { iMax = iMaximum; }
    void bar(int iCurrent, int iMaximum)
    {
        flush();
        iCur = iCurrent;
        iMax = iMaximum;
        if (!progressShown())
            return;
        constexpr int Width = 30;
        const int filled = iMaximum > 0 ? int(qint64(Width) * qBound(0, iCurrent, iMaximum) / iMaximum) : 0;
        drawInPlace(QStringLiteral("[%1%2] %3/%4").arg(QString(filled, QLatin1Char('#')), QString(Width - filled, QLatin1Char('.')))
                        .arg(iCurrent).arg(iMaximum));
    }
    // Ends the line in place, if any; the held status is left for the caller.
    QString finish()
    {
        endLine();
        return pending;
    }
    int current() const { return iCur; }
    int maximum() const { return iMax; }

private:
    void flush()
    {
        if (pending.isEmpty())
            return;
        endLine();
        // A restart repeats "Starting..."; the reader needs it once.
        if (pending != lastPrinted)
            cli.out << pending << Qt::endl;
        lastPrinted = pending;
        pending.clear();
    }
    void showWaiting(const QString &strText)
    {
        flush();
        if (progressShown()) {
            drawInPlace(strText);
            return;
        }
        if (bWaitingWritten)
            return;
        bWaitingWritten = true;
        // Without its count: the count is for the watcher of a live line.
        QString text = strText;
        while (!text.isEmpty() && text.back().isDigit())
            text.chop(1);
        cli.out << text << Qt::endl;
    }
    void drawInPlace(const QString &strText)
    {
        const QByteArray line = strText.toLocal8Bit();
        // Blanks over what a longer line before left behind.
        const int pad = qMax(0, iLineWidth - line.size());
        fprintf(stderr, "\r%s%s", line.constData(), QByteArray(pad, ' ').constData());
        if (pad > 0)
            fprintf(stderr, "\r%s", line.constData());
        fflush(stderr);
        iLineWidth = line.size();
        bLineOpen = true;
    }
    void endLine()
    {
        if (bLineOpen)
            fputc('\n', stderr);
        bLineOpen = false;
        iLineWidth = 0;
    }

    CliContext &cli;
    QString pending;
    QString lastPrinted;
    bool bLineOpen = false;
    int iLineWidth = 0;
    bool bNextIsWaiting = false;
    bool bWaitingWritten = false;
    int iCur = 0;
    int iMax = 0;
};

// While an upload runs, SIGINT, SIGTERM and SIGHUP stop it cleanly instead of
// ending the program half-way without a word: the first one is kept for the
// exit code (128 + its number, as the shell reports a program it killed).
class InterruptWatch
{
public:
    template <typename Stop>
    explicit InterruptWatch(Stop stop)
    {
        QObject::connect(&signals_, &TerminationSignals::terminationRequested, [this, stop](int iSignal) {
            if (iNumber == 0)
                iNumber = iSignal;
            stop();
        });
    }
    bool interrupted() const { return iNumber != 0; }
    int exitCode() const { return ExitInterrupted + iNumber; }

private:
    TerminationSignals signals_;
    int iNumber = 0;
};

} // namespace

int uploadBodies(CliContext &cli, const QStringList &bodies, int iModelMask)
{
    UploadController upload;
    // The editor pauses so that its dialog can be read; a terminal keeps the text.
    upload.sender()->setEndPause(0);
    StatusView view(cli);
    QObject::connect(&upload, &UploadController::started, [&](int iMax) { view.started(iMax); });
    QObject::connect(&upload, &UploadController::progress, [&](int iValue) { view.bar(iValue, view.maximum()); });
    QObject::connect(&upload, &UploadController::message, [&](const QString &strMessage) { view.status(strMessage); });
    InterruptWatch interrupt([&] { upload.cancel(); });
    QEventLoop loop;
    QObject::connect(&upload, &UploadController::finished, &loop, &QEventLoop::quit);
    upload.start(bodies, iModelMask);
    loop.exec();
    const QString last = view.finish();
    // A signal that came as the last sentence was acknowledged stopped nothing.
    if (interrupt.interrupted() && upload.outcome() != ZtCommandSender::Sent) {
        // What the instrument acknowledged, not what the bar last showed.
        const int iSent = upload.acknowledgedCount();
        QString text;
        if (iSent == 0)
            text = QStringLiteral("interrupted before any sentence was sent");
        else if (iSent < bodies.size())
            text = QStringLiteral("interrupted after %1 of %2 sentences: the instrument holds an incomplete set")
                       .arg(iSent).arg(bodies.size());
        else
            text = QStringLiteral("interrupted after all %1 sentences were acknowledged: the instrument holds the "
                                  "whole set").arg(iSent);
        return cli.fail(interrupt.exitCode(), text);
    }
    const int code = exitFor(upload.outcome());
    if (code != ExitOk)
        return cli.fail(code, last.isEmpty() ? QStringLiteral("the upload did not finish") : last);
    cli.out << last << Qt::endl;
    return ExitOk;
}

int runSendLayout(CliContext &cli, QStringList args)
{
    Layout doc;
    if (const int code = openLayoutArgument(cli, args, doc))
        return code;
    const QStringList bodies = layoutSentences(doc);
    if (bodies.isEmpty())
        return cli.fail(ExitNothingToSend, QStringLiteral("Layout has no elements!"));
    return uploadBodies(cli, bodies, LayoutModelMask);
}

int runPorts(CliContext &cli, QStringList args)
{
    if (!cli.rejectUnknownOptions(args))
        return ExitUsage;
    if (!args.isEmpty())
        return cli.fail(ExitUsage, QStringLiteral("ports takes no file (see --help)"));
    // Each port is asked as the editor's search would ask it, one at a time, so
    // that every instrument shows, not only the first.
    QJsonArray found;
    QString strProblem;
    for (const SerialPortEntry &entry : listSerialPorts()) {
        ZTcomPort link;
        if (!link.ConnectToInstrument({entry})) {
            if (strProblem.isEmpty())
                strProblem = link.problemText();
            continue;
        }
        const QString code = link.iModelCode ? QStringLiteral("0x%1").arg(link.iModelCode, 4, 16, QLatin1Char('0')) : QString();
        found.append(QJsonObject{{"port", entry.strPath}, {"model", link.strModel},
                                 {"modelCode", code}, {"serial", link.strSerial}});
    }
    if (cli.bJson) {
        cli.printJson(found);
    } else {
        for (const QJsonValue &v : found) {
            const QJsonObject o = v.toObject();
            cli.out << o["port"].toString() << '\t' << (o["model"].toString().isEmpty() ? "-" : o["model"].toString())
                    << '\t' << (o["modelCode"].toString().isEmpty() ? "-" : o["modelCode"].toString())
                    << '\t' << (o["serial"].toString().isEmpty() ? "-" : o["serial"].toString()) << '\n';
        }
        cli.out.flush();
    }
    if (found.isEmpty())
        return cli.fail(ExitNoInstrument, strProblem.isEmpty() ? QStringLiteral("no instrument found")
                                                               : QStringLiteral("no instrument found. ") + strProblem);
    return ExitOk;
}

int runSendFirmware(CliContext &cli, QStringList args)
{
    bool present = false, missing = false;
    const QString timeoutText = CliContext::takeValue(args, QStringLiteral("--timeout"), &present, &missing);
    bool ok = true;
    const int iTimeout = present ? timeoutText.toInt(&ok) : 300;
    if (missing || !ok || iTimeout < 1)
        return cli.fail(ExitUsage, QStringLiteral("--timeout takes a number of seconds"));
    if (!cli.rejectUnknownOptions(args))
        return ExitUsage;
    if (args.size() != 1)
        return cli.fail(ExitUsage, QStringLiteral("one firmware file is needed (see --help)"));

    auto *upload = new firmwareToDevice;
    upload->strFileName = args.first();
    StatusView view(cli);
    QObject::connect(upload, &firmwareToDevice::resultReady, [&](const QString &status) { view.status(status); });
    QObject::connect(upload, &firmwareToDevice::waiting, [&](int) { view.waiting(); });
    QObject::connect(upload, &firmwareToDevice::progressPercentage,
                     [&](int iValue, int iMaximum) { view.bar(iValue, iMaximum); });
    InterruptWatch interrupt([&] { upload->requestInterruption(); });
    QEventLoop loop;
    QObject::connect(upload, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(iTimeout * 1000, &loop, [&] { upload->requestInterruption(); });
    upload->start();
    loop.exec();
    upload->wait();
    QCoreApplication::processEvents();   // the statuses queued before the end
    const firmwareToDevice::Outcome outcome = upload->outcome();
    const bool bStarted = upload->transferStarted();
    const int iSent = upload->blocksSent(), iCount = upload->blockCount();
    delete upload;
    const QString last = view.finish();

    // Where the transfer had begun, what the instrument needs now.
    const QString incomplete = bStarted ? QStringLiteral(" (%1 of %2 blocks sent). ").arg(iSent).arg(iCount)
                                              + firmwareToDevice::incompleteFirmwareAdvice()
                                        : QString();
    if (interrupt.interrupted() && outcome != firmwareToDevice::Done)
        return cli.fail(interrupt.exitCode(), bStarted ? QStringLiteral("interrupted after %1 of %2 blocks. ")
                                                                 .arg(iSent).arg(iCount)
                                                             + firmwareToDevice::incompleteFirmwareAdvice()
                                                       : QStringLiteral("interrupted before the boot loader took "
                                                                        "the firmware: the instrument is unchanged"));
    const int code = exitFor(outcome);
    if (code == ExitOk) {
        cli.out << last << Qt::endl;
        return ExitOk;
    }
    if (outcome == firmwareToDevice::Stopped)
        return cli.fail(code, QStringLiteral("the instrument did not finish within %1 s").arg(iTimeout) + incomplete);
    return cli.fail(code, last);
}
