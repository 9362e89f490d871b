// Start-up of the editor: the steps from a bare process to the running main window.
#pragma once

#include <QString>

class QTranslator;

// Home copy first (the downloaded one), else the copy beside the program, existing or not.
QString chooseCatalogPath(const QString &homeDir, const QString &appDir);
// The same, but a home copy without fields (empty, broken, not a catalog) gives way
// to the installed copy when that one has fields; notice then says why.
QString chooseUsableCatalogPath(const QString &homeDir, const QString &appDir, QString *notice = nullptr);

struct TranslationFileNames {
    QString toolkit;   // the toolkit's own translation, empty when none
    QString program;   // the editor's translation, empty when none
};
// Translation files for a catalog language id (not for the list index).
TranslationFileNames translationFilesFor(int iLanguageId);

// Application identity; must precede the settings store.
void setApplicationIdentity();

// Steps 3 to 15 of start-up after the application object exists: settings,
// catalog path, translations, database connection and catalog. Returns false
// when the SQLite driver is missing (the message has been shown).
bool prepareEditor();

// The whole start-up, event loop included; returns the process's exit code.
int runEditor(int argc, char *argv[]);
