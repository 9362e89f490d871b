// Instrument commands: the ports with their instruments, and the three uploads.
#include "clicontext.h"
#include "commands.h"
#include "upload.h"

#include "catalog/catalogstate.h"
#include "document/layout.h"
#include "document/layoutsentences.h"
#include "firmware/firmwaretodevice.h"
#include "link/commandsenderhost.h"
#include "link/instrumentmodels.h"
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

// The owner side of the editor's sender, as the main window and the airspace
// dialog are: it starts the run and follows it through the queued signals.
// The last message is held back: on a failure it is the error, for stderr only.
class UploadOwner : public QObject
{
    Q_OBJECT
public:
    explicit UploadOwner(CliContext &context) : cli(context) {}
    QString lastMessage;
    int iMaximum = 0;
    Terminal terminal;

signals:
    void startSend();
    void finished();

public slots:
    void onSendStarted(int iProgressMax)
    {
        iMaximum = iProgressMax;
        terminal.bar(0, iMaximum);
    }
    void onSendProgress(int iCur) { terminal.bar(iCur, iMaximum); }
    void onSendMessage(QString strMessage)
    {
        if (!lastMessage.isEmpty())
            terminal.status(cli, lastMessage);
        lastMessage = strMessage;
    }
    void onSendEnded()
    {
        terminal.endBar();
        emit finished();
    }

private:
    CliContext &cli;
};

} // namespace

int uploadBodies(CliContext &cli, const QStringList &bodies, int iModelMask)
{
    UploadOwner owner(cli);
    CommandSenderHost host;
    host.attach(&owner);
    host.sender()->SetModelMask(iModelMask);
    // The editor pauses so that its dialog can be read; a terminal keeps the text.
    host.sender()->setEndPause(0);
    for (const QString &body : bodies)
        host.sender()->AddCommand(body);
    QEventLoop loop;
    QObject::connect(&owner, &UploadOwner::finished, &loop, &QEventLoop::quit);
    emit owner.startSend();
    loop.exec();
    const int code = exitFor(host.sender()->lastOutcome());
    if (code != ExitOk)
        return cli.fail(code, owner.lastMessage.isEmpty() ? QStringLiteral("the upload did not finish") : owner.lastMessage);
    owner.terminal.status(cli, owner.lastMessage);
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

#include "linkcommands.moc"
