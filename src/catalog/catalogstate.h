// The field catalog the process works with: which file, which connection, the
// chosen instrument model and language, and the fields read for them.
#pragma once

#include <QSqlDatabase>
#include <QString>

class FieldCatalog;

extern QString catalogPath;             // absolute path of the field catalog database file
extern QSqlDatabase catalogDatabase;    // read-only "QSQLITE" connection to catalogPath
extern FieldCatalog fieldCatalog;       // data fields of targetModelId in languageId
extern int targetModelId;               // catalog model id of the "TargetDevice" index (model table)
extern int languageId;                  // catalog language id, from "SelectedLanguage"

// Catalog language id for an index of the preferences' language list.
int languageIdForIndex(int iIndex);
