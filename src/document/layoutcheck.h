// What a pilot should fix in a layout before sending it, found on the loaded
// document with the same rules the editor's upload and catalog apply.
#pragma once

#include <QList>
#include <QString>

class Layout;
class FieldCatalog;

struct LayoutFinding {
    QString code;      // stable word for scripts, e.g. "unknown-field"
    int iElement = -1; // index in elementList, -1 for page findings
    int iPage = -1;    // page index, -1 for element findings
    QString text;      // one line for the pilot
};

// The name of an element kind as the palette shows it ("DataField", "Dial", ...),
// or "kind 0x...." for a code the editor does not know.
QString elementKindName(int iKind);

// Findings in document order: elements first (list order), then pages 0 to 15.
// modelId only names the model in the texts; catalog is the one to check against.
QList<LayoutFinding> checkLayout(const Layout &doc, const FieldCatalog &catalog, int modelId);
