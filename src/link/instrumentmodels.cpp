/*
 * Answers the editor's model questions from one fixed five-row table and two name lists. Reported
 * names and USB product ids map to model codes (family base plus row index), and accepted-model
 * masks are tested bit by bit against a name list. Firmware header names map to indices, and
 * target-device indices map to catalog ids. Each lookup scans in table order, keeps no state and
 * gives 0, false, an empty string or 1 when nothing matches.
 */
#include "link/instrumentmodels.h"

#include <QByteArray>

namespace {
const InstrumentModel modelTable[] = {
    {1, "Orla",  "Orla",  "ORLA QX",  "Orla",  1},
    {2, "Kel",   "Kel",   "KEL QX",   "Kel",   2},
    // No older instrument reports itself as a Bri+.
    {3, "Bri+",  nullptr, "BRI QX+",  "BriP",  5},
    {4, "Bri",   "Bri",   "BRI QX",   "Bri",   3},
    {5, "Sorel", "Sorel", "SOREL QX", "Sorel", 4},
};
// Counted from the array itself, so it follows any row added to the table.
constexpr int modelCount = int(sizeof(modelTable) / sizeof(modelTable[0]));

// Bit order of the accepted-model sets; changing it changes every stored mask.
const char *const acceptedBits[] = {
    "Orla", "Kel", "Bri", "Sorel",
    "ORLA QX", "KEL QX", "BRI QX+", "BRI QX", "SOREL QX",
    "KwKEL",
};

// The target-device preference list, in its stored order; each is a model of the table.
const char *const targetDevices[] = {"Orla", "Kel", "Bri", "Sorel"};
}

const InstrumentModel *instrumentModels(int *piCount)
{
    if (piCount)
        *piCount = modelCount;
    return modelTable;
}

int modelCodeForReportedName(const QString &strModel)
{
    for (const InstrumentModel &m : modelTable) {
        // The Bri+ row has no reported name and is skipped, so no reported text yields the
        // older-family code for index 3.
        if (m.strReported && strModel == QLatin1String(m.strReported))
            return modelCode(OlderFamilyBase, m.iIndex);
    }
    return 0;
}

bool lookupNativeProduct(quint16 uProductId, int *piModelCode, QString *pstrModel)
{
    for (const InstrumentModel &m : modelTable) {
        // Product id 0xA803 matches row 3 (0xA800 + 3); the id itself is then the model code.
        if (uProductId == modelCode(NewerFamilyBase, m.iIndex)) {
            if (piModelCode)
                *piModelCode = uProductId;
            if (pstrModel)
                *pstrModel = QString::fromLatin1(m.strNative);
            return true;
        }
    }
    return false;
}

bool isModelAccepted(const QString &strModel, int iModelMask)
{
    int bit = 0;
    for (const char *name : acceptedBits) {
        // Bit n of the mask stands for the nth name of acceptedBits: with 0xF7, bit 3 ("Sorel") is
        // clear, and bit 8 ("SOREL QX") lies above the mask, so both fail.
        if ((iModelMask & (1 << bit)) && strModel == QLatin1String(name))
            return true;
        ++bit;
    }
    return false;
}

int modelIndexForFirmwareName(const QByteArray &name)
{
    // Only the text before the first NUL is compared, so a padded "BriP\0\0" still finds index 3.
    const int nul = name.indexOf('\0');
    const QByteArray text = nul < 0 ? name : name.left(nul);
    for (const InstrumentModel &m : modelTable) {
        if (text == m.strFirmware)
            return m.iIndex;
    }
    return 0;
}

QString modelNameForCode(int iModelCode)
{
    for (const InstrumentModel &m : modelTable) {
        if (iModelCode == modelCode(OlderFamilyBase, m.iIndex))
            return QString::fromLatin1(m.strReported ? m.strReported : m.strName);
        if (iModelCode == modelCode(NewerFamilyBase, m.iIndex))
            return QString::fromLatin1(m.strNative);
    }
    return QString();
}

QStringList targetDeviceNames()
{
    QStringList names;
    for (const char *name : targetDevices)
        names << QString::fromLatin1(name);
    return names;
}

int catalogModelIdForTargetDevice(int iTargetDevice)
{
    const int count = int(sizeof(targetDevices) / sizeof(targetDevices[0]));
    // Index -1 or 4 returns catalog id 1 at once; index 2 ("Bri") reaches row 4 and returns 3.
    if (iTargetDevice < 0 || iTargetDevice >= count)
        return 1;
    // The model table says which catalog row a model has.
    for (const InstrumentModel &m : modelTable)
        if (qstrcmp(m.strName, targetDevices[iTargetDevice]) == 0)
            return m.iCatalogModelId;
    // Reached only when a target name has no table row.
    return 1;
}
