#include "editing/documentfile.h"

#include "document/layoutfile.h"
#include "editing/layoutdocument.h"

bool WriteLayout(LayoutDocument &doc, const QString &path, QString *errorMessage)
{
    if (!WriteLayoutFile(doc, path, errorMessage))
        return false;
    doc.diskStamp = FileStamp::of(path);
    doc.strPartlyLoadedFrom.clear();
    doc.SetModified(false);
    return true;
}

bool LoadLayout(LayoutDocument &doc, const QString &path, QString *errorMessage, bool *documentChanged,
                QStringList *warnings)
{
    bool bChanged = false;
    const bool bRead = ReadLayout(doc, path, errorMessage, &bChanged, warnings);
    if (documentChanged)
        *documentChanged = bChanged;
    if (!bChanged)
        return false;
    doc.strCurFile = path;
    if (bRead) {
        doc.strDocPath = path;
        doc.strPartlyLoadedFrom.clear();
        doc.diskStamp = FileStamp::of(path);
        // A freshly opened layout holds no edit of the pilot.
        doc.SetModified(false);
    } else {
        // Only the part before the damage was read: a new layout that is not
        // saved anywhere yet, so that no Save writes that part over the file
        // that still holds the whole.
        doc.strDocPath.clear();
        doc.strPartlyLoadedFrom = path;
        doc.diskStamp = FileStamp();
        doc.SetModified(true);
    }
    doc.RefreshPages(AllPagesMask);
    return bRead;
}
