// kxinstrument-sim: plays an instrument on a pseudo-terminal until stopped, and
// prints the KXDESIGNER_SERIAL_PORTS line that points the editor at it.
#include "bootloader.h"
#include "instrumentsim.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {
// Written only by onStopSignal and read by the watch timer in main every 100 ms. A volatile
// std::sig_atomic_t is the type a signal handler may store to under the C and C++ standards.
volatile std::sig_atomic_t stopRequested = 0;

// Only raises the flag. Quitting the event loop happens later on the main thread, in the watch
// timer's lambda, so the handler itself calls nothing in Qt.
void onStopSignal(int)
{
    stopRequested = 1;
}

// "\n", "\r", "\\" and "\xHH" in a command-line text.
QByteArray unescape(const QString &strText)
{
    const QByteArray in = strText.toLatin1();
    QByteArray out;
    for (int i = 0; i < in.size(); ++i) {
        // A backslash that is the last character is copied as it stands, so "ab\" stays "ab\".
        if (in[i] != '\\' || i + 1 >= in.size()) {
            out += in[i];
            continue;
        }
        // The pre-increment consumes the escaped character. Unknown escapes keep just that
        // character: "\q" gives "q", and "\\" gives one backslash.
        const char c = in[++i];
        if (c == 'n')
            out += '\n';
        else if (c == 'r')
            out += '\r';
        else if (c == 'x' && i + 2 < in.size()) {
            // The two characters are read as base 16, so "\x41" gives 0x41. Non-hex digits make
            // toInt fail and return 0, which emits a NUL byte. i then skips past both digits.
            out += char(in.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else
            out += c;
    }
    return out;
}

// Leaves *piValue untouched when the option is absent, so the InstrumentSimConfig or
// BootLoaderConfig default stands. It returns false only after printing why, and every caller then
// exits with code 2.
bool readCount(const QCommandLineParser &parser, const QString &name, int *piValue)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    // ok is false for text that is not a whole number and for values beyond int range, so "5x" and
    // "99999999999" are both refused.
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < 0) {
        std::fprintf(stderr, "--%s needs a number >= 0\n", qPrintable(name));
        return false;
    }
    *piValue = value;
    return true;
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kxinstrument-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays a soaring instrument on a pseudo-terminal for Kxdesigner.\n"
        "Prints KXDESIGNER_SERIAL_PORTS=<pty>@<vid>:<pid> and serves until stopped."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("model"), QStringLiteral("Model name the instrument reports (any text), "
                                                 "or a newer model such as \"SOREL QX\"."),
         QStringLiteral("NAME"), QStringLiteral("Orla")},
        {QStringLiteral("serial"), QStringLiteral("Serial number reported to PZTSNP."),
         QStringLiteral("S"), QStringLiteral("10001")},
        {QStringLiteral("family"), QStringLiteral("older (FTDI bridge) or newer (native USB). "
                                                  "Default: newer for a newer model name, else older."),
         QStringLiteral("older|newer")},
        {QStringLiteral("pid"), QStringLiteral("USB product id in hex (newer: any id, listed or not)."),
         QStringLiteral("HEX")},
        {QStringLiteral("no-serial"), QStringLiteral("Answer PZTSNP without the serial field (never identified).")},
        {QStringLiteral("log"), QStringLiteral("Append every received line to FILE."), QStringLiteral("FILE")},
        {QStringLiteral("nak-at"), QStringLiteral("Refuse the n-th sentence (identification not counted)."),
         QStringLiteral("N")},
        {QStringLiteral("silent-at"), QStringLiteral("Do not answer the n-th sentence."), QStringLiteral("N")},
        {QStringLiteral("delay"), QStringLiteral("Delay every reply by MS milliseconds."), QStringLiteral("MS")},
        {QStringLiteral("delay-once"), QStringLiteral("Delay the reply to the n-th sentence by MS milliseconds, once; "
                                                      "the replies after it wait behind it."),
         QStringLiteral("N:MS")},
        {QStringLiteral("keep-output"), QStringLiteral("Keep what is sent while no one has the port open and send it "
                                                       "when the port is opened again (a USB device's own buffer).")},
        {QStringLiteral("junk"), QStringLiteral("Send N junk bytes before every reply."), QStringLiteral("N")},
        {QStringLiteral("split"), QStringLiteral("Send every reply in two writes.")},
        {QStringLiteral("crlf"), QStringLiteral("End replies in CR LF.")},
        {QStringLiteral("hang-up-after"), QStringLiteral("Close the line after answering the n-th sentence."),
         QStringLiteral("N")},
        {QStringLiteral("mute"), QStringLiteral("Never answer anything (an unrelated device).")},
        {QStringLiteral("stream"), QStringLiteral("Stream other sentences every MS milliseconds and never answer."),
         QStringLiteral("MS")},
    });
    // Firmware boot loader of a newer instrument.
    parser.addOptions({
        {QStringLiteral("bootloader"), QStringLiteral("Play the firmware boot loader instead of answering sentences.")},
        {QStringLiteral("fw-digit"), QStringLiteral("Model digit after READY (default: the model's index)."),
         QStringLiteral("D")},
        {QStringLiteral("fw-order"), QStringLiteral("Blocks to request, e.g. 0,1,0,2 (\"\" = none; default 0..n-1)."),
         QStringLiteral("LIST")},
        {QStringLiteral("fw-image"), QStringLiteral("Write the received image to FILE at END."), QStringLiteral("FILE")},
        {QStringLiteral("fw-stall-after"), QStringLiteral("Go quiet once after N blocks (forces a restart)."),
         QStringLiteral("N")},
        {QStringLiteral("fw-mute"), QStringLiteral("Never answer the start packet.")},
        {QStringLiteral("fw-stray"), QStringLiteral("Send TEXT once before the first READY (\\n, \\r and \\xHH allowed)."),
         QStringLiteral("TEXT")},
        {QStringLiteral("fw-never-end"), QStringLiteral("Ask for the blocks again and again, never END.")},
        {QStringLiteral("bootloader-on-request"),
         QStringLiteral("Answer sentences, and play the boot loader when a firmware upload starts.")},
    });
    // Handles --help and unknown options itself and ends the process there, so the code below sees
    // only options that parse.
    parser.process(app);

    InstrumentSimConfig config;
    config.strModel = parser.value(QStringLiteral("model"));
    config.strSerial = parser.value(QStringLiteral("serial"));
    config.strLogPath = parser.value(QStringLiteral("log"));
    // An explicit --family wins. Without one, a model name with a native product id (such as
    // "SOREL QX") selects Newer, and any other name keeps the Older default.
    const QString family = parser.value(QStringLiteral("family"));
    if (family == QLatin1String("newer"))
        config.family = InstrumentSimConfig::Newer;
    else if (family == QLatin1String("older"))
        config.family = InstrumentSimConfig::Older;
    else if (!family.isEmpty()) {
        std::fprintf(stderr, "--family is older or newer\n");
        return 2;
    } else if (nativeProductIdForName(config.strModel) != 0)
        config.family = InstrumentSimConfig::Newer;
    // Read as hex, so "6001" becomes 0x6001. 0 is refused because uProductId 0 means "use the
    // family's default id".
    if (parser.isSet(QStringLiteral("pid"))) {
        bool ok = false;
        const uint pid = parser.value(QStringLiteral("pid")).toUInt(&ok, 16);
        if (!ok || pid == 0 || pid > 0xFFFF) {
            std::fprintf(stderr, "--pid needs a hexadecimal id from 1 to ffff\n");
            return 2;
        }
        config.uProductId = quint16(pid);
    }
    int stream = 0;
    // The || chain stops at the first bad option, so only one message is printed.
    if (!readCount(parser, QStringLiteral("nak-at"), &config.iNakAt)
        || !readCount(parser, QStringLiteral("silent-at"), &config.iSilentAt)
        || !readCount(parser, QStringLiteral("delay"), &config.iDelayMs)
        || !readCount(parser, QStringLiteral("junk"), &config.iJunkBytes)
        || !readCount(parser, QStringLiteral("hang-up-after"), &config.iHangUpAfter)
        || !readCount(parser, QStringLiteral("stream"), &stream))
        return 2;
    config.iStreamIntervalMs = stream;
    // "3:500" splits into "3" and "500". "3" alone leaves parts.value(1) empty, so okMs is false,
    // and "3:500:1" fails the size check.
    if (parser.isSet(QStringLiteral("delay-once"))) {
        const QStringList parts = parser.value(QStringLiteral("delay-once")).split(QLatin1Char(':'));
        bool okAt = false;
        bool okMs = false;
        config.iDelayOnceAt = parts.value(0).toInt(&okAt);
        config.iDelayOnceMs = parts.value(1).toInt(&okMs);
        if (parts.size() != 2 || !okAt || !okMs || config.iDelayOnceAt < 1 || config.iDelayOnceMs < 0) {
            std::fprintf(stderr, "--delay-once needs N:MS, a sentence number >= 1 and milliseconds >= 0\n");
            return 2;
        }
    }
    config.bKeepOutput = parser.isSet(QStringLiteral("keep-output"));
    config.bSplitReplies = parser.isSet(QStringLiteral("split"));
    config.bCrLf = parser.isSet(QStringLiteral("crlf"));
    config.bMute = parser.isSet(QStringLiteral("mute"));
    config.bNoSerialField = parser.isSet(QStringLiteral("no-serial"));

    // Filled even when no boot loader option is given. It only takes effect if the boot loader is
    // attached below.
    BootLoaderConfig bootConfig;
    const QString digit = parser.value(QStringLiteral("fw-digit"));
    if (!digit.isEmpty()) {
        // Characters above 0x7e are refused, so the one character fits a single byte in the char
        // cast below.
        if (digit.size() != 1 || digit.at(0).unicode() > 0x7e) {
            std::fprintf(stderr, "--fw-digit needs one character\n");
            return 2;
        }
        bootConfig.cModelDigit = char(digit.at(0).unicode());
    }
    // isSet is checked rather than the value, so an explicit empty --fw-order "" still reaches
    // setOrder, which the help text describes as requesting no blocks.
    if (parser.isSet(QStringLiteral("fw-order")) && !bootConfig.setOrder(parser.value(QStringLiteral("fw-order")))) {
        std::fprintf(stderr, "--fw-order needs block numbers separated by commas\n");
        return 2;
    }
    bootConfig.strImagePath = parser.value(QStringLiteral("fw-image"));
    bootConfig.bMute = parser.isSet(QStringLiteral("fw-mute"));
    bootConfig.bNeverEnd = parser.isSet(QStringLiteral("fw-never-end"));
    // An unset --fw-stray has no default, so its value is empty and nothing is sent before READY.
    bootConfig.strayBeforeReady = unescape(parser.value(QStringLiteral("fw-stray")));
    if (!readCount(parser, QStringLiteral("fw-stall-after"), &bootConfig.iStallAfter))
        return 2;

    InstrumentSim sim(config);
    // Before the port line goes out: whoever reads it may ask us to stop at once.
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGHUP, onStopSignal);
    QString error;
    // start returns once the pseudo-terminal exists. A failure exits with 1, kept apart from 2 for
    // bad arguments.
    if (!sim.start(&error)) {
        std::fprintf(stderr, "kxinstrument-sim: %s\n", qPrintable(error));
        return 1;
    }
    BootLoader bootLoader(bootConfig);   // after sim: leaves it before it goes
    // Plain --bootloader takes precedence when both boot loader options are given.
    if (parser.isSet(QStringLiteral("bootloader")))
        bootLoader.attach(sim);
    else if (parser.isSet(QStringLiteral("bootloader-on-request")))
        bootLoader.attach(sim, true);
    // Printed only after start succeeded and the boot loader is attached, so whoever reads this
    // line finds the port already served. The flush matters because stdout into a pipe is fully
    // buffered and the line would otherwise wait.
    std::printf("KXDESIGNER_SERIAL_PORTS=%s\n", qPrintable(sim.portEntry()));
    std::fflush(stdout);

    // Polls every 100 ms and quits on a stop signal or once the simulator has hung up (for example
    // after --hang-up-after N). The process therefore ends by itself when the line is closed.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [&] {
        if (stopRequested || sim.isHungUp())
            app.quit();
    });
    watch.start(100);
    // After the loop ends, stop() joins the engine thread. Then the locals are destroyed in
    // reverse order: watch, then bootLoader, then sim.
    const int rc = app.exec();
    sim.stop();
    return rc;
}
