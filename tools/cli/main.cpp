// kxdesigner-cli: what the editor does with layouts, airspaces, the catalog and
// the instrument, for scripts and for preparing many instruments, without a window.
#include "clicontext.h"
#include "commands.h"

#include "common/applicationidentity.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <QMap>

namespace {

// run takes the options left after the command name and the common options. help is printed on
// --help and after a usage error.
struct Command {
    int (*run)(CliContext &, QStringList);
    const char *help;
};

// The planner's options of the airspace commands.
#define FIT_HELP \
    "Fitting to the instrument's memory, as the airspace dialog's \"Fit\" does:\n" \
    "  --fit              keep only the airspaces nearest to home that fit into the\n" \
    "                     instrument's memory (131068 bytes), nearest first\n" \
    "  --home POSITION    home: 45.9,6.1 or \"45 54 N 6 7 E\" or \"N45 54.0 E006 07.0\"\n" \
    "  --classes LIST     the classes (AC) or types (AY) to keep, in any letter case,\n" \
    "                     for example R,Q,P,D,CTR (default: all); the others are left out\n" \
    "  --max-floor LIMIT  leave out airspace whose floor is above LIMIT: metres (3500,\n" \
    "                     3500 m), feet (10000 ft) or a flight level (FL195, FL 95)\n" \
    "  --preset NAME      glider (FIR, FIS and floors above FL 195 out) or paraglider\n" \
    "                     (classes E, F, G and W, FIR, FIS and floors above 3500 m out);\n" \
    "                     --classes and --max-floor given as well change it\n" \
    "What the fit chose (count, bytes, percentage, radius reached) is printed on\n" \
    "standard error.\n"

// Printed on standard output for --help and -h. It goes to standard error when no command or an
// unknown command is given.
const char *const programHelp =
    "Usage: kxdesigner-cli COMMAND [options] [files]\n"
    "\n"
    "Commands:\n"
    "  layout-sentences FILE          the layout's upload sentences, one per line\n"
    "  airspace-sentences FILE...     the airspace upload sentences of OpenAir files\n"
    "  render-airspace FILE...        the airspace planner's map as a picture (-o OUT.png)\n"
    "  render FILE -o OUT.png         a page (or all sixteen) drawn as the editor draws it\n"
    "  catalog                        the data fields of the catalog\n"
    "  ports                          the instruments connected\n"
    "  send-layout FILE               upload a layout to the instrument\n"
    "  send-airspace FILE...          upload airspaces to the instrument\n"
    "  send-firmware FILE             upload a firmware file to the instrument\n"
    "  check FILE                     what to fix in a layout before sending it\n"
    "  save FILE -o OUT.ztl           open a layout and save it as the editor does\n"
    "\n"
    "Options of every command:\n"
    "  --catalog FILE    field catalog database (default: as the editor finds it)\n"
    "  --model N         catalog model id 1-5 (default: the editor's target device)\n"
    "  --language L      catalog language id 1-9 (default: the editor's language)\n"
    "  --json            machine-readable output (catalog, ports, check, airspace-sentences --budget)\n"
    "  --help            help for the program or a command\n"
    "  --version         the program's version\n"
    "\n"
    "Exit codes: 0 success, 1 bad arguments, 2 unreadable or invalid file, 3 no instrument,\n"
    "4 model not supported, 5 time-out (or the instrument hung up), 6 refused by the instrument,\n"
    "7 nothing to send, 8 check found something to fix, 9 other upload failure,\n"
    "10 the output file could not be written (nor standard output, on a full disk for example),\n"
    "11 the airspaces do not fit into the instrument's memory (send-airspace without --force),\n"
    "128 + the signal's number when an upload was interrupted (130 Ctrl+C, 143 SIGTERM, 129 SIGHUP).\n";

const QMap<QString, Command> &commands()
{
    // Built on the first call and shared afterwards. Lookup is by the exact command name, letter
    // case included.
    static const QMap<QString, Command> table = {
        {"layout-sentences", {runLayoutSentences,
            "Usage: kxdesigner-cli layout-sentences FILE [--framed]\n"
            "Prints the bodies that \"Send to device\" hands to the sender, one per line.\n"
            "  --framed   print the framed lines ($body,*cs) as they go to the instrument\n"}},
        {"airspace-sentences", {runAirspaceSentences,
            "Usage: kxdesigner-cli airspace-sentences FILE... [--budget] [--json] [--fit --home POSITION ...]\n"
            "Prints the airspace upload bodies for every airspace of the files, all ticked.\n"
            "  --budget   print the bytes used, the capacity and the percentage instead\n"
            "             (with --json and --fit, also what the fit chose)\n"
            "Airspaces whose geometry cannot be sent are left out and listed on standard\n"
            "error as FILE:LINE: reason. A file without any airspace exits with 2.\n"
            FIT_HELP}},
        {"render-airspace", {runRenderAirspace,
            "Usage: kxdesigner-cli render-airspace FILE... [--home POSITION] [--fit ...] [--size WxH] -o OUT.png\n"
            "Draws the airspaces as the airspace dialog's map does: ticked ones filled in\n"
            "their class's colour, the others as grey outlines, home marked and, with --fit,\n"
            "the radius reached. Without --fit every airspace is ticked. The picture is\n"
            "1024x768 unless --size says otherwise.\n"
            FIT_HELP}},
        {"render", {runRender,
            "Usage: kxdesigner-cli render FILE (--page N | --sheet) [--zoom Z] [--no-watermark] -o OUT.png\n"
            "Draws page N (0-15) of the layout as the page canvas does, or all sixteen\n"
            "pages as one sheet. The zoom defaults to 2 (1 to 8).\n"}},
        {"catalog", {runCatalog,
            "Usage: kxdesigner-cli catalog [--model N] [--language L] [--json]\n"
            "Lists the catalog's fields in catalog order: id, sequence, name, data type,\n"
            "flags (nolarge: no large font, dial: can be a dial) and range.\n"}},
        {"ports", {runPorts,
            "Usage: kxdesigner-cli ports [--json]\n"
            "Lists the instruments the editor's link finds: port, model name, model code, serial.\n"}},
        {"send-layout", {runSendLayout,
            "Usage: kxdesigner-cli send-layout FILE\n"
            "Uploads the layout as \"Send to device\" does, showing the status texts and progress.\n"
            "Interrupted (Ctrl+C, SIGTERM), the upload stops after the sentence in flight and\n"
            "says how many sentences the instrument holds; exit code 128 + the signal's number.\n"}},
        {"send-airspace", {runSendAirspace,
            "Usage: kxdesigner-cli send-airspace FILE... [--fit --home POSITION ...] [--force]\n"
            "Uploads every airspace of the OpenAir files as the airspace dialog's \"Upload\" does.\n"
            "Airspaces that need more than the instrument's memory are refused (exit code 11,\n"
            "nothing sent) unless --fit chooses what fits:\n"
            "  --force            send them even so, beyond the instrument's memory\n"
            "Interrupted (Ctrl+C, SIGTERM), the upload stops after the sentence in flight and\n"
            "says how many sentences the instrument holds; exit code 128 + the signal's number.\n"
            FIT_HELP}},
        {"send-firmware", {runSendFirmware,
            "Usage: kxdesigner-cli send-firmware FILE [--timeout SECONDS]\n"
            "Uploads a .ztf firmware file as the firmware dialog does. Gives up after\n"
            "the time-out (default 300 s) when the instrument's boot loader does not finish.\n"
            "Interrupted (Ctrl+C, SIGTERM), the upload stops at once and says how many blocks\n"
            "were sent and how to recover; exit code 128 + the signal's number.\n"}},
        {"check", {runCheck,
            "Usage: kxdesigner-cli check FILE [--json]\n"
            "Reports what a pilot should fix before sending: fields unknown to the model's\n"
            "catalog, elements off the screen or on no page, triggers and names that cannot\n"
            "be sent as they are. Exit code 8 when there is something to fix.\n"}},
        {"save", {runSave,
            "Usage: kxdesigner-cli save FILE -o OUT.ztl\n"
            "Opens the layout and writes it as the editor's Open and Save do (older files\n"
            "come out up to date). OUT.ztl is replaced only when every byte is written;\n"
            "exit code 10 when it cannot be.\n"}},
    };
    return table;
}

// Everything printed must have reached standard output: under a redirection
// to a full disk the end of it would otherwise be lost behind exit code 0.
// A command that failed already keeps its own code.
int finishStandardOutput(CliContext &cli, int code)
{
    // The text stream is flushed first so that its buffered text reaches the device before the
    // device and stdout are checked for failure.
    cli.out.flush();
    // Null when the stream's device is not a file device. The reason then comes from outputError
    // or errno instead.
    const auto *stream = qobject_cast<const QFileDevice *>(cli.out.device());
    const bool bStreamFailed = cli.out.status() == QTextStream::WriteFailed;
    // Cleared so that an errno left from an earlier call is not mistaken for the reason fflush
    // failed.
    errno = 0;
    const bool bFlushed = std::fflush(stdout) == 0;
    const int error = errno;
    // The code passes unchanged only when the text stream, fflush and stdout's error flag all show
    // no failure.
    if (!bStreamFailed && bFlushed && !std::ferror(stdout))
        return code;
    // The system's reason: from the first write that failed where it was kept.
    QString reason;
    // The reason is taken from the first source that has one: the stream device's error text, then
    // the errno of printBytes' first failed write, then fflush's errno, and finally a plain "write
    // error".
    if (bStreamFailed && stream && stream->error() != QFileDevice::NoError)
        reason = stream->errorString();
    else if (cli.outputError != 0)
        reason = QString::fromLocal8Bit(std::strerror(cli.outputError));
    else if (error != 0)
        reason = QString::fromLocal8Bit(std::strerror(error));
    else
        reason = QStringLiteral("write error");
    cli.fail(ExitWriteFailed, QStringLiteral("standard output: %1").arg(reason));
    // A command that succeeded becomes ExitWriteFailed. One that failed keeps its code: a check
    // that exits 8 still exits 8, with the output error printed as well.
    return code == ExitOk ? int(ExitWriteFailed) : code;
}

int runCommandLine(CliContext &cli, QStringList args)
{
    // Asked for, help goes to standard output; after a usage error, to standard
    // error, so that it never mixes with what a script reads.
    if (args.isEmpty()) {
        // No arguments at all is a usage error, so the help goes to standard error with exit code
        // 1.
        cli.err << programHelp << Qt::flush;
        return ExitUsage;
    }
    // These are recognised only in first place. After a command name, --help is handled at the
    // per-command check.
    if (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        cli.out << programHelp;
        return ExitOk;
    }
    if (args.first() == QLatin1String("--version")) {
        cli.out << "kxdesigner-cli " << KX_VERSION << Qt::endl;
        return ExitOk;
    }
    // The command name is removed so that common options and the command see only the arguments
    // after it.
    const QString name = args.takeFirst();
    const auto command = commands().constFind(name);
    if (command == commands().constEnd()) {
        cli.fail(ExitUsage, QStringLiteral("unknown command %1 (see --help)").arg(name));
        // An unknown command prints the whole program help on standard error, since no command
        // help applies.
        cli.err << programHelp << Qt::flush;
        return ExitUsage;
    }
    // --help or -h anywhere after the command wins over everything else, even a bad option. The
    // command's help goes to standard output with exit code 0.
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        cli.out << command->help;
        return ExitOk;
    }
    // Common options are taken out before the command runs. A bad common option stops here with
    // ExitUsage, and the command never runs.
    const int code = cli.takeCommonOptions(args) ? command->run(cli, args) : int(ExitUsage);
    // Any usage error, whether from the common options or from the command itself, is followed by
    // that command's help on standard error.
    if (code == ExitUsage)
        cli.err << command->help << Qt::flush;
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    // The editor's and the toolkit's diagnostic lines are not for this program's users.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        // Fatal messages are always printed; the others appear only when KXDESIGNER_CLI_DEBUG is
        // set in the environment.
        if (type == QtFatalMsg || qEnvironmentVariableIsSet("KXDESIGNER_CLI_DEBUG"))
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    // Only drawing needs the graphics side of the toolkit (fonts); everything
    // else runs on a core application, with no platform plugin at all.
    const QByteArray commandName = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    // The command name is read from argv before any application exists, because it decides which
    // application class is built.
    std::unique_ptr<QCoreApplication> application;
    if (commandName == "render" || commandName == "render-airspace") {
        // No window is ever shown: draw offscreen unless the caller chose a platform.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication &app = *application;
    // Runs after the application object exists and before the CliContext is built or any command
    // runs.
    setApplicationIdentity();

    CliContext cli;
    // mid(1) drops the program's own name. finishStandardOutput runs after every path, help and
    // version included, so a failed write to standard output is never hidden.
    return finishStandardOutput(cli, runCommandLine(cli, app.arguments().mid(1)));
}
