// Start-up of the editor: the steps from a bare process to the running main window.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include "catalog/cataloglocation.h"
#include "common/applicationidentity.h"

class MainWindow;
class QObject;

struct TranslationFileNames {
    QString toolkit;   // the toolkit's own translation, empty when none
    QString program;   // the editor's translation, empty when none
};
// Translation files for a catalog language id (not for the list index).
TranslationFileNames translationFilesFor(int iLanguageId);

// Where a translation was found.
enum class TranslationSource { None, BesideProgram, Embedded, ToolkitFolder };
struct InstalledTranslations {
    TranslationSource toolkit = TranslationSource::None;
    TranslationSource program = TranslationSource::None;
};
// Loads and installs the toolkit's and the program's translations for a
// catalog language id. The translators become children of owner and leave the
// application with it.
InstalledTranslations installTranslations(int iLanguageId, const QString &appDir, QObject *owner);
// The language's translators in place of those this function installed
// before (other translators stay). One object of the application owns the
// current ones; a switch deletes it, which takes them out of the application.
InstalledTranslations switchTranslations(int iLanguageId, const QString &appDir);
// Dates and numbers in the words shown: the system's conventions when it
// speaks the language of the interface, else that language's own.
QLocale localeForLanguage(int iLanguageId);

// What the command line asks for.
enum class CommandLineAction { Run, Help, Version, Error };
struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    QString layoutFile;   // absolute path of the layout to open, empty for none
    QString message;      // the help text, or what is wrong with the command line
};
// Reads the arguments (program name first). Needs the application object.
CommandLine parseCommandLine(const QStringList &arguments);
// The text that --help or --version prints.
QString commandLineAnswer(const CommandLine &commandLine);


// What the editor needs before its window, once the application object
// exists: settings, the catalog's path, the translations. The SQLite driver is
// looked up here so that a machine without it is told before any window
// opens: false then, with the message shown. Reading the catalog waits until
// its fields are first wanted, so that it does not hold up the first paint.
bool prepareEditor();
// Shows in the window's status bar what prepareEditor() found worth telling
// (a downloaded catalog that could not be used), once.
void showStartupNotices(MainWindow *window);

// Ends the editor through window's EndFromOutside when the system asks it to
// stop (SIGTERM, SIGHUP, SIGINT), with the shell's exit code 128 + the signal.
void endOnTerminationSignals(MainWindow *window);

// The whole start-up, event loop included; returns the process's exit code.
int runEditor(int argc, char *argv[]);
