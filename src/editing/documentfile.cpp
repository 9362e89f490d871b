#include "editing/documentfile.h"

#include "document/layoutfile.h"
#include "editing/layoutdocument.h"

bool WriteLayout(LayoutDocument &doc, const QString &path, QString *errorMessage)
{
    if (!WriteLayoutFile(doc, path, errorMessage))
        return false;
    doc.diskStamp = FileStamp::of(path);
    doc.SetModified(false);
    return true;
}

bool LoadLayout(LayoutDocument &doc, const QString &path, QString *errorMessage, bool *documentChanged)
{
    bool bChanged = false;
    const bool bRead = ReadLayout(doc, path, errorMessage, &bChanged);
    if (documentChanged)
        *documentChanged = bChanged;
    if (!bChanged)
        return false;
    doc.strDocPath = path;
    doc.diskStamp = FileStamp::of(path);
    // A freshly opened layout holds no edit of the pilot.
    doc.SetModified(false);
    doc.RefreshPages(AllPagesMask);
    doc.strCurFile = path;
    return bRead;
}
