// Instrument commands: the ports with their instruments, and the three uploads.
#include "clicontext.h"
#include "commands.h"
#include "upload.h"

#include "app/appstate.h"
#include "document/layoutdocument.h"
#include "document/layoutsentences.h"
#include "firmware/firmwaretodevice.h"
#include "link/commandsenderhost.h"
#include "link/instrumentmodels.h"
#include "link/ztcommandsender.h"
#include "link/ztcomport.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

namespace {

void drawProgressBar(int iCurrent, int iMaximum)
{
    constexpr int Width = 30;
    const int filled = iMaximum > 0 ? int(qint64(Width) * qBound(0, iCurrent, iMaximum) / iMaximum) : 0;
    fprintf(stderr, "\r[%s%s] %d/%d", QByteArray(filled, '#').constData(), QByteArray(Width - filled, '.').constData(),
            iCurrent, iMaximum);
    fflush(stderr);
}

// The owner side of the editor's sender, as the main window and the airspace
// dialog are: it starts the run and follows it through the queued signals.
class UploadOwner : public QObject
{
    Q_OBJECT
public:
    explicit UploadOwner(CliContext &context) : cli(context) {}
    QString lastMessage;
    int iMaximum = 0;
    bool bBarShown = false;

signals:
    void startSend();
    void finished();

public slots:
    void onSendStarted(int iProgressMax)
    {
        iMaximum = iProgressMax;
        drawProgressBar(0, iMaximum);
        bBarShown = true;
    }
    void onSendProgress(int iCur) { drawProgressBar(iCur, iMaximum); }
    void onSendMessage(QString strMessage)
    {
        lastMessage = strMessage;
        if (bBarShown)
            fputc('\n', stderr);
        bBarShown = false;
        cli.out << strMessage << Qt::endl;
    }
    void onSendEnded()
    {
        if (bBarShown)
            fputc('\n', stderr);
        emit finished();
    }

private:
    CliContext &cli;
};

int exitCodeForSenderMessage(const QString &message)
{
    if (message == ZtCommandSender::tr("All data sent."))
        return ExitOk;
    if (message == ZtCommandSender::tr("Could not connect to device."))
        return ExitNoInstrument;
    if (message == ZtCommandSender::tr("Time out while sending to device."))
        return ExitTimeOut;
    if (message == ZtCommandSender::tr("Device did not confirm final message!"))
        return ExitRefused;
    // "%1 not supported." with any model name in place of %1.
    const QStringList around = ZtCommandSender::tr("%1 not supported.").split(QLatin1String("%1"));
    if (around.size() == 2 && message.startsWith(around.first()) && message.endsWith(around.last())
        && message.size() > around.first().size() + around.last().size())
        return ExitUnsupported;
    return ExitFailed;
}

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
    const int code = exitCodeForSenderMessage(owner.lastMessage);
    if (code != ExitOk)
        return cli.fail(code, owner.lastMessage.isEmpty() ? QStringLiteral("the upload did not finish") : owner.lastMessage);
    return ExitOk;
}

int runSendLayout(CliContext &cli, QStringList args)
{
    LayoutDocument doc;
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
    for (const SerialPortEntry &entry : listSerialPorts()) {
        ZTcomPort link;
        if (!link.ConnectToInstrument({entry}))
            continue;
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
        return cli.fail(ExitNoInstrument, QStringLiteral("no instrument found"));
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
    bool bBarShown = false;
    QObject::connect(upload, &firmwareToDevice::resultReady, [&](const QString &status) {
        lastStatus = status;
        if (bBarShown)
            fputc('\n', stderr);
        bBarShown = false;
        cli.out << status << Qt::endl;
    });
    QObject::connect(upload, &firmwareToDevice::progressPercentage, [&](int iValue, int iMaximum) {
        drawProgressBar(iValue, iMaximum);
        bBarShown = true;
    });
    QEventLoop loop;
    QObject::connect(upload, &QThread::finished, &loop, &QEventLoop::quit);
    bool bTimedOut = false;
    QTimer::singleShot(iTimeout * 1000, &loop, [&] {
        bTimedOut = true;
        upload->requestInterruption();
    });
    upload->start();
    loop.exec();
    upload->wait();
    delete upload;
    if (bBarShown)
        fputc('\n', stderr);

    if (lastStatus == QLatin1String("Done"))
        return ExitOk;
    if (bTimedOut)
        return cli.fail(ExitTimeOut, QStringLiteral("the instrument did not finish within %1 s").arg(iTimeout));
    if (lastStatus == QLatin1String("No instrument is connected!"))
        return cli.fail(ExitNoInstrument, lastStatus);
    if (lastStatus.startsWith(QLatin1String("This firmware is not for the")))
        return cli.fail(ExitUnsupported, lastStatus);
    if (lastStatus.isEmpty() || lastStatus == QLatin1String("Starting...") || lastStatus.startsWith(QLatin1String("Waiting")))
        return cli.fail(ExitFailed, QStringLiteral("the upload ended without finishing"));
    return cli.fail(ExitBadFile, lastStatus);
}

#include "linkcommands.moc"
