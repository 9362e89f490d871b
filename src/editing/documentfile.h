// Opening and saving the editor's document: the layout file plus what the
// editor keeps beside it (its path, the modified state, the pages' repaint).
#pragma once

#include <QString>
#include <QStringList>

class LayoutDocument;

// WriteLayoutFile, and on success the document is no longer modified.
bool WriteLayout(LayoutDocument &doc, const QString &path, QString *errorMessage = nullptr);

// ReadLayout without undo records for the refits of loaded elements; once the
// document has changed every page repaints. A whole file gives the document
// its path, unmodified; a damaged one leaves it without a path, modified, and
// names the file in strPartlyLoadedFrom.
// warnings: what the reading mended, a line each (see ReadLayout).
bool LoadLayout(LayoutDocument &doc, const QString &path, QString *errorMessage = nullptr,
                bool *documentChanged = nullptr, QStringList *warnings = nullptr);
