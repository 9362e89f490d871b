// Process-wide state that start-up establishes and the rest of the editor reads.
#pragma once

#include <QSqlDatabase>
#include <QString>

class QSettings;
class FieldCatalog;
class MainWindow;

extern QSettings *appSettings;          // per-user settings store, created at start-up
extern QString catalogPath;             // absolute path of the field catalog database file
extern QSqlDatabase catalogDatabase;    // read-only "QSQLITE" connection to catalogPath
extern FieldCatalog fieldCatalog;       // data fields of targetModelId in languageId
extern int targetModelId;               // catalog model id of the "TargetDevice" index (model table)
extern int languageId;                  // catalog language id, from "SelectedLanguage"
extern MainWindow *theMainWindow;       // the one main window, once constructed

// Catalog language id for an index of the preferences' language list.
int languageIdForIndex(int iIndex);
