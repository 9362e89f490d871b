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

void drawProgressBar(int iCurrent, int iMaximum)
{
    constexpr int Width = 30;
    const int filled = iMaximum > 0 ? int(qint64(Width) * qBound(0, iCurrent, iMaximum) / iMaximum) : 0;
    fprintf(stderr, "\r[%s%s] %d/%d", QByteArray(filled, '#').constData(), QByteArray(Width - filled, '.').constData(),
            iCurrent, iMaximum);
    fflush(stderr);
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
    {-1, firmwareToDevice::Stopped, ExitTimeOut},   // only the time-out stops it here
    {ZtCommandSender::Refused, -1, ExitRefused},
    {-1, firmwareToDevice::FileRejected, ExitBadFile},
    {-1, firmwareToDevice::ImageTooLarge, ExitBadFile},
    {-1, firmwareToDevice::ImageUnreadable, ExitBadFile},
    {ZtCommandSender::Cancelled, -1, ExitFailed},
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

// Status lines go to standard output, the bar to standard error; a line
// always starts at the beginning, never behind a bar.
class Terminal
{
public:
    void bar(int iCurrent, int iMaximum)
    {
        if (!progressShown())
            return;
        drawProgressBar(iCurrent, iMaximum);
        bBarShown = true;
    }
    void endBar()
    {
        if (bBarShown)
            fputc('\n', stderr);
        bBarShown = false;
    }
    void status(CliContext &cli, const QString &strText)
    {
        endBar();
        cli.out << strText << Qt::endl;
    }

private:
    bool bBarShown = false;
};

// A terminal view of an upload, as the progress dialog is the editor's: the bar
// follows the run; each message is printed when the next one comes, and the
// last one is held back: on a failure it is the error, for stderr only.
class UploadView
{
public:
    UploadView(CliContext &context, UploadController &upload) : cli(context)
    {
        QObject::connect(&upload, &UploadController::started, [this](int iMax) {
            iMaximum = iMax;
            terminal.bar(0, iMaximum);
        });
        QObject::connect(&upload, &UploadController::progress, [this](int iValue) { terminal.bar(iValue, iMaximum); });
        QObject::connect(&upload, &UploadController::message, [this](const QString &strMessage) {
            if (!lastMessage.isEmpty())
                terminal.status(cli, lastMessage);
            lastMessage = strMessage;
        });
        QObject::connect(&upload, &UploadController::finished, [this] { terminal.endBar(); });
    }

    QString lastMessage;
    Terminal terminal;

private:
    CliContext &cli;
    int iMaximum = 0;
};

} // namespace

int uploadBodies(CliContext &cli, const QStringList &bodies, int iModelMask)
{
    UploadController upload;
    // The editor pauses so that its dialog can be read; a terminal keeps the text.
    upload.sender()->setEndPause(0);
    UploadView view(cli, upload);
    QEventLoop loop;
    QObject::connect(&upload, &UploadController::finished, &loop, &QEventLoop::quit);
    upload.start(bodies, iModelMask);
    loop.exec();
    const int code = exitFor(upload.outcome());
    if (code != ExitOk)
        return cli.fail(code, view.lastMessage.isEmpty() ? QStringLiteral("the upload did not finish") : view.lastMessage);
    view.terminal.status(cli, view.lastMessage);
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
    QString lastStatus;
    Terminal terminal;
    // Each status is printed when the next one comes; the last one is the result.
    QObject::connect(upload, &firmwareToDevice::resultReady, [&](const QString &status) {
        if (!lastStatus.isEmpty())
            terminal.status(cli, lastStatus);
        lastStatus = status;
    });
    QObject::connect(upload, &firmwareToDevice::progressPercentage,
                     [&](int iValue, int iMaximum) { terminal.bar(iValue, iMaximum); });
    QEventLoop loop;
    QObject::connect(upload, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(iTimeout * 1000, &loop, [&] { upload->requestInterruption(); });
    upload->start();
    loop.exec();
    upload->wait();
    QCoreApplication::processEvents();   // the statuses queued before the end
    const firmwareToDevice::Outcome outcome = upload->outcome();
    delete upload;
    terminal.endBar();

    const int code = exitFor(outcome);
    if (code == ExitOk) {
        terminal.status(cli, lastStatus);
        return ExitOk;
    }
    if (outcome == firmwareToDevice::Stopped)
        return cli.fail(code, QStringLiteral("the instrument did not finish within %1 s").arg(iTimeout));
    return cli.fail(code, lastStatus);
}

