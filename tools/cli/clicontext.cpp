/*
 * Holds the command-line tool's shared state and helpers. The model, language and catalog path
 * start from the editor's saved settings, and takeCommonOptions then overrides them from the
 * command line. The option helpers remove whatever they consume from the argument list, so
 * rejectUnknownOptions can refuse anything still starting with "--", and commands treat the rest
 * as file paths. loadCatalog copies the chosen path, model and language into the global catalog
 * state before it reads fieldCatalog. Output goes through the out and err streams over stdout and
 * stderr; fail flushes out and prints one line, and printBytes writes raw bytes to stdout, keeping
 * the first error in outputError.
 */
#include "clicontext.h"

#include "catalog/catalogstate.h"
#include "common/settingskeys.h"
#include "catalog/cataloglocation.h"
#include "catalog/fieldcatalog.h"
#include "common/wholefile.h"
#include "link/instrumentmodels.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSqlDatabase>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

// Unset settings read as 0 and go through the same mapping helpers as stored values.
CliContext::CliContext()
    : out(stdout), err(stderr)
{
    // The same choices as the editor: its settings and its catalog search.
    QSettings settings;
    modelId = catalogModelIdForTargetDevice(settings.value(SettingsKey::TargetDevice, 0).toInt());
    languageId = languageIdForIndex(settings.value(SettingsKey::SelectedLanguage, 0).toInt());
    const QString appDir = QCoreApplication::applicationDirPath();
    catalogFile = withInstalledCatalog(chooseCatalogPath(QDir::homePath(), appDir), installedCatalogDirs(appDir));
}

bool CliContext::takeFlag(QStringList &args, const QString &name)
{
    // Every copy of the flag is removed, and a repeated flag counts once.
    return args.removeAll(name) > 0;
}

QString CliContext::takeValue(QStringList &args, const QString &name, bool *bPresent, bool *bMissingValue)
{
    *bPresent = false;
    *bMissingValue = false;
    QString value;
    // The loop goes on after a match and removes each occurrence. For example, ["--size", "10x10",
    // "a.svg", "--size=20x20"] gives "20x20" and leaves ["a.svg"].
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == name) {
            *bPresent = true;
            // The name as the last argument is removed and reported as missing, ending the search
            // at once.
            if (i + 1 >= args.size()) {
                *bMissingValue = true;
                args.removeAt(i);
                return {};
            }
            value = args.at(i + 1);
            args.removeAt(i + 1);
            args.removeAt(i);
            // Steps back so the element that shifted into position i is checked next.
            --i;
        } else if (args.at(i).startsWith(name + QLatin1Char('='))) {
            *bPresent = true;
            // "--catalog=" gives an empty value with missing still false, so callers must check
            // for the empty text themselves.
            value = args.at(i).mid(name.size() + 1);
            args.removeAt(i);
            --i;
        }
    }
    return value;
}

bool CliContext::takeCommonOptions(QStringList &args)
{
    bJson = takeFlag(args, QStringLiteral("--json"));
    bool present = false, missing = false;
    const QString catalog = takeValue(args, QStringLiteral("--catalog"), &present, &missing);
    if (missing) {
        fail(ExitUsage, QStringLiteral("--catalog needs a file"));
        return false;
    }
    if (present)
        catalogFile = QFileInfo(catalog).absoluteFilePath();

    // One loop validates both numeric options, with model 1 to 5 and language 1 to 9.
    const struct { const char *name; int *target; int low; int high; } numbers[] = {
        {"--model", &modelId, 1, 5},
        {"--language", &languageId, 1, 9},
    };
    for (const auto &n : numbers) {
        const QString text = takeValue(args, QString::fromLatin1(n.name), &present, &missing);
        if (!present)
            continue;
        bool ok = false;
        const int value = text.toInt(&ok);
        // Refuses a missing value, a non-number, and anything out of range; for example, "--model
        // 6" fails.
        if (missing || !ok || value < n.low || value > n.high) {
            fail(ExitUsage, QStringLiteral("%1 takes a number from %2 to %3").arg(QLatin1String(n.name)).arg(n.low).arg(n.high));
            return false;
        }
        *n.target = value;
    }
    return true;
}

bool CliContext::rejectUnknownOptions(const QStringList &args)
{
    for (const QString &arg : args) {
        if (arg.startsWith(QLatin1String("--"))) {
            fail(ExitUsage, QStringLiteral("unknown option %1 (see --help)").arg(arg));
            return false;
        }
    }
    return true;
}

bool CliContext::loadCatalog()
{
    if (!QFileInfo(catalogFile).isFile()) {
        fail(ExitBadFile, QStringLiteral("no field catalog at %1").arg(catalogFile));
        return false;
    }
    // The global catalog state is set before loading; the leading :: on languageId picks the
    // global over this member.
    catalogPath = catalogFile;
    targetModelId = modelId;
    ::languageId = languageId;
    // The connection is added only once; a later call reuses it and only changes the file name.
    if (!catalogDatabase.isValid()) {
        catalogDatabase = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        catalogDatabase.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    }
    catalogDatabase.setDatabaseName(catalogFile);
    // Opened and closed once to prove the file can be opened read-only before LoadCatalog is given
    // the database.
    if (!catalogDatabase.open()) {
        fail(ExitBadFile, QStringLiteral("cannot open the field catalog %1").arg(catalogFile));
        return false;
    }
    catalogDatabase.close();
    fieldCatalog.LoadCatalog(&catalogDatabase, modelId, languageId);
    if (fieldCatalog.isEmpty()) {
        fail(ExitBadFile, QStringLiteral("the field catalog %1 has no fields for model %2").arg(catalogFile).arg(modelId));
        return false;
    }
    return true;
}

int CliContext::fail(int code, const QString &message)
{
    // Pending stdout text is flushed, so it appears before the error.
    out.flush();
    // One line: a message from a file or the parser must not run over several.
    QString line = message;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    err << "kxdesigner-cli: " << line << Qt::endl;
    return code;
}

void CliContext::printJson(const QJsonValue &value)
{
    // Any value that is not an array is written as an object.
    QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    out << document.toJson(QJsonDocument::Indented);
    out.flush();
}

QString CliContext::inputProblem(const QString &path, const QString &kind)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("%1: no such file").arg(path);
    if (info.isDir())
        return QStringLiteral("%1: a folder, not %2").arg(path, kind);
    // stat tells regular files and named pipes, which are accepted, from devices and sockets,
    // which are not.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0
        || !(S_ISREG(status.st_mode) || S_ISFIFO(status.st_mode)))
        return QStringLiteral("%1: not a file").arg(path);
    if (!info.isReadable())
        return QStringLiteral("%1: not readable").arg(path);
    return QString();
}

int CliContext::writePicture(const QImage &picture, const QString &output)
{
    // Encoded first: the file is only touched with every byte known.
    QByteArray png;
    QBuffer buffer(&png);
    QString reason;
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        reason = QStringLiteral("the PNG could not be encoded");
    else if (writeWholeFile(output, png, &reason))
        return ExitOk;
    return fail(ExitWriteFailed, QStringLiteral("%1: cannot write the picture: %2").arg(output, reason));
}

void CliContext::printBodies(const QStringList &bodies)
{
    QByteArray lines;
    for (const QString &body : bodies)
        lines += body.toLatin1() + '\n';
    printBytes(lines);
}

void CliContext::printBytes(const QByteArray &bytes)
{
    // fwrite bypasses the out stream, so its buffered text is flushed first to keep the order.
    out.flush();
    // Only the first error's errno is kept; later failures leave it unchanged.
    if (fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) && outputError == 0)
        outputError = errno;
    if (fflush(stdout) != 0 && outputError == 0)
        outputError = errno;
}
