#include "catalog/catalogstate.h"

#include "catalog/fieldcatalog.h"

QString catalogPath;
QSqlDatabase catalogDatabase;
FieldCatalog fieldCatalog;
int targetModelId = 1;
int languageId = 1;

int languageIdForIndex(int iIndex)
{
    switch (iIndex) {
    case 1: return 5;   // German
    case 2: return 4;   // French
    case 3: return 6;   // Italian
    case 4: return 3;   // Spanish
    case 6: return 2;   // Portuguese
    default: return 1;  // English, Russian (no catalog texts) and anything unknown
    }
}
