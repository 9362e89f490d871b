// What every command of kxdesigner-cli shares: the catalog, model and language
// (the editor's settings unless given), the output channels and the exit codes.
#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QTextStream>

// Exit codes, the same for every command.
enum CliExit {
    ExitOk = 0,
    ExitUsage = 1,          // bad arguments
    ExitBadFile = 2,        // a file that cannot be read or is not what it should be
    ExitNoInstrument = 3,   // no instrument found on any port
    ExitUnsupported = 4,    // the instrument's model does not take this upload
    ExitTimeOut = 5,        // the instrument stopped answering
    ExitRefused = 6,        // the instrument refused a sentence
    ExitNothingToSend = 7,  // an empty layout or airspace selection
    ExitFindings = 8,       // check: the layout has something to fix
    ExitFailed = 9,         // any other failure of an upload
    ExitWriteFailed = 10,   // an output file, or standard output, could not be written
    ExitTooLarge = 11,      // the airspaces need more than the instrument's memory (send-airspace without --force)
    ExitInterrupted = 128   // plus the signal's number: an upload stopped by SIGINT (130), SIGTERM (143), SIGHUP (129)
};

class QImage;

class CliContext
{
public:
    QString catalogFile;    // --catalog, else the editor's choice (home copy first)
    int modelId = 1;        // --model: catalog model id, else that of the "TargetDevice" index
    int languageId = 1;     // --language: catalog language id, else from "SelectedLanguage"
    bool bJson = false;     // --json

    QTextStream out;
    QTextStream err;
    // errno of the first write of printBytes that failed.
    int outputError = 0;

    CliContext();

    // Takes the shared options out of args; false (with a message) on a bad value.
    bool takeCommonOptions(QStringList &args);
    // Loads fieldCatalog for modelId and languageId from catalogFile.
    // Returns false (with a message) when the catalog cannot be read.
    bool loadCatalog();

    // Prints "kxdesigner-cli: <message>" on standard error and returns code.
    int fail(int code, const QString &message);
    void printJson(const QJsonValue &value);
    // Sentence bodies are 8-bit text: printed as the bytes that go to the instrument.
    void printBodies(const QStringList &bodies);
    // Bytes as they are, after whatever the text stream holds.
    void printBytes(const QByteArray &bytes);
    // Writes the picture as PNG: ExitOk, or ExitWriteFailed with a message.
    int writePicture(const QImage &picture, const QString &output);

    // Why path cannot be read as an input file ("no such file", "a folder,
    // not <kind>", ...), or an empty string when it can: a plain file or a
    // named pipe (a script's <(...)); never a device, which may never end.
    static QString inputProblem(const QString &path, const QString &kind);

    // Option helpers for a command's own arguments; they remove what they take.
    static bool takeFlag(QStringList &args, const QString &name);
    // The value after name; bPresent tells whether the option was there at all.
    static QString takeValue(QStringList &args, const QString &name, bool *bPresent, bool *bMissingValue);
    // Fails on any argument left that starts with "--".
    bool rejectUnknownOptions(const QStringList &args);
};
