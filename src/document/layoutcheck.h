// What a pilot should fix in a layout before sending it, found on the loaded
// document with the same rules the editor's upload and catalog apply.
#pragma once

#include <QList>
#include <QString>

class Layout;
class FieldCatalog;
class Kxelement;

struct LayoutFinding {
    QString code;      // stable word for scripts, e.g. "unknown-field"
    int iElement = -1; // index in elementList, -1 for page findings
    int iPage = -1;    // page index, -1 for element findings
    QString text;      // one line for the pilot
};

// The name of an element kind as the palette shows it ("DataField", "Dial", ...),
// or "kind 0x...." for a code the editor does not know.
QString elementKindName(int iKind);

// The kind in the pilot's words, translated ("Data field", "Dial", "Pointer
// gauge", ...); "Unknown element" for a code the editor does not know.
QString elementKindLabel(int iKind);

// What the element shows, in the pilot's words: the field's name in catalog
// where it has a field ("Vario dial", "Altitude field"), else its kind's label.
QString elementName(const Kxelement &element, const FieldCatalog &catalog);
// The pages of a mask, translated: "on page 2", "on pages 0, 1", "on every
// page", "on no page" (bits beyond the sixteen pages count as none).
QString elementPagesText(unsigned uScreens);

// The element as a pilot finds it on the screen: what it shows, by the field's
// name in catalog where it has a field, and its pages ("Vario dial on page 2",
// "Altitude field on pages 0, 1", "Map on every page"), translated.
QString elementDescription(const Kxelement &element, const FieldCatalog &catalog);

// Findings in document order: elements first (list order), then pages 0 to 15.
// modelId only names the model in the texts; catalog is the one to check against.
QList<LayoutFinding> checkLayout(const Layout &doc, const FieldCatalog &catalog, int modelId);
