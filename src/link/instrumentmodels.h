// The one table of instrument models: how each model names itself on the link,
// its USB product id, its bit in an upload's accepted-model set, its name in
// firmware files, and the catalog model ids of the target-device preference.
// Every other part of the editor looks models up here instead of keeping a copy.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// USB vendor ids that identify the two families on the port list.
constexpr quint16 FtdiVendorId = 0x0403;     // older family, behind an FTDI bridge
constexpr quint16 NativeVendorId = 0x1209;   // newer family, the instruments' own USB interface

// Model code = family base + model index (1 Orla, 2 Kel, 3 Bri+, 4 Bri, 5 Sorel); 0 = unknown.
constexpr int OlderFamilyBase = 0xA700;
constexpr int NewerFamilyBase = 0xA800;

// Accepted-model bit sets of the two uploads.
constexpr int LayoutModelMask = 0x1FF;    // every model but "KwKEL"
constexpr int AirspaceModelMask = 0xF7;   // not the Sorel models, not "KwKEL"

// One row per model index.
struct InstrumentModel {
    int iIndex;                 // 1..5
    const char *strName;        // plain model word ("Bri+")
    const char *strReported;    // name an older instrument reports, nullptr if none
    const char *strNative;      // strModel of the newer family ("BRI QX+")
    const char *strFirmware;    // model name in a firmware header ("BriP")
    int iCatalogModelId;        // catalog Models row of this model
};

// The five models in index order.
const InstrumentModel *instrumentModels(int *piCount);

// Older family: model code of a reported name (exact, case-sensitive), 0 if not listed.
int modelCodeForReportedName(const QString &strModel);

// Newer family: true when the product id is listed; then its model code (the id
// itself) and name. An unlisted id leaves both outputs untouched.
bool lookupNativeProduct(quint16 uProductId, int *piModelCode, QString *pstrModel);

// Acceptance: some row of the accepted-model bit table has its bit set in
// iModelMask and its name equal to strModel (exact, case-sensitive).
bool isModelAccepted(const QString &strModel, int iModelMask);

// Firmware header model name (exact, case-sensitive, up to its first NUL) to model
// index 1..5, 0 if unknown.
int modelIndexForFirmwareName(const QByteArray &name);

// Model code of a model index in a family: base + index.
inline int modelCode(int iFamilyBase, int iIndex) { return iFamilyBase + iIndex; }

// Model names of a connected instrument, for messages: the reported or native name
// of a model code, empty when the code is 0 or unknown.
QString modelNameForCode(int iModelCode);

// Target-device preference: the four names of the list, and the catalog model id
// of an index of that list (from the model table); 1 for an index out of range.
QStringList targetDeviceNames();
int catalogModelIdForTargetDevice(int iTargetDevice);
