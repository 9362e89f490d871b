/*
 * Checks a layout against a field catalog and returns findings, each with a fixed code, an element
 * or page index and one translated line for the pilot. Elements are checked in list order. An
 * element on no page, or of a kind the editor does not know, gets one finding and no further
 * checks. The other elements are checked for their field, the large font and the screen bounds.
 * Pages are then checked for triggers that are not sent and for names that change, cannot be shown
 * or are cut when sent; the naming helpers build the element descriptions the texts begin with.
 */
#include "document/layoutcheck.h"

#include "catalog/fieldcatalog.h"
#include "document/layout.h"
#include "document/layoutsentences.h"
#include "link/sentencetext.h"

#include <QCoreApplication>

namespace {
// The screen every element must fit inside, in instrument pixels: the same 240 by 320 as
// InstrumentWidth and InstrumentHeight.
constexpr int ScreenWidth = 240;
constexpr int ScreenHeight = 320;
// A page's trigger bits outside this mask are reported as never sent.
constexpr int SentTriggerBits = 0x7FF;   // trigger numbers 1 to 11

// The check's texts share one translation context.
struct LayoutCheck {
    Q_DECLARE_TR_FUNCTIONS(LayoutCheck)
};

// False at the first character beyond U+00FF; an empty text counts as Latin-1.
bool isLatin1(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}
}

QString elementKindName(int iKind)
{
    return Kxelement::KindName(iKind);
}

QString elementKindLabel(int iKind)
{
    // Tested first, so the switch sees only codes that are in the kind table.
    if (!Kxelement::IsKnownKind(iKind))
        return LayoutCheck::tr("Unknown element");
    switch (static_cast<ElementKind>(iKind)) {
    case DataField: return LayoutCheck::tr("Data field");
    case Dial: return LayoutCheck::tr("Dial");
    case CapsuleBar: return LayoutCheck::tr("Capsule bar");
    case NotchScale: return LayoutCheck::tr("Notched scale");
    case NumberedScale: return LayoutCheck::tr("Numbered scale");
    case TraceGraph: return LayoutCheck::tr("Trace graph");
    case CompassRose: return LayoutCheck::tr("Compass rose");
    case SpeakerIcon: return LayoutCheck::tr("Speaker icon");
    case CellInfoIcon: return LayoutCheck::tr("Cell info icon");
    case BatteryIcon: return LayoutCheck::tr("Battery icon");
    case SatsIcon: return LayoutCheck::tr("Satellites icon");
    case MapView: return LayoutCheck::tr("Map");
    case PointerGauge: return LayoutCheck::tr("Pointer gauge");
    }
    return LayoutCheck::tr("Unknown element");
}

QString elementName(const Kxelement &element, const FieldCatalog &catalog)
{
    const QString kind = elementKindLabel(element.GetKind());
    // Only kinds whose caps include CapFieldChoice (in the kind table, DataField and Dial) are
    // named by their field; an id the catalog lacks falls back to the kind's label.
    const FieldRecord *field =
        (element.GetCaps() & CapFieldChoice) ? catalog.FindById(element.GetFieldId()) : nullptr;
    if (!field)
        return kind;
    if (element.GetKind() == DataField)
        return LayoutCheck::tr("%1 field", "the name of a data field's field").arg(field->FieldName);
    if (element.GetKind() == Dial)
        return LayoutCheck::tr("%1 dial", "the name of a dial's field").arg(field->FieldName);
    return LayoutCheck::tr("%1 (%2)", "kind of element, then its field").arg(kind, field->FieldName);
}

QString elementPagesText(unsigned uScreens)
{
    // Example: 0x10005 keeps 0x0005, bits 0 and 2, and gives "on pages 0, 2".
    const unsigned pages = uScreens & AllPagesMask;
    if (pages == 0)
        return LayoutCheck::tr("on no page");
    if (pages == AllPagesMask)
        return LayoutCheck::tr("on every page");
    QStringList numbers;
    for (int i = 0; i < PageCount; ++i)
        if (pages & (1u << i))
            numbers << QString::number(i);
    if (numbers.size() == 1)
        return LayoutCheck::tr("on page %1").arg(numbers.first());
    return LayoutCheck::tr("on pages %1").arg(numbers.join(LayoutCheck::tr(", ", "between page numbers")));
}

QString elementDescription(const Kxelement &element, const FieldCatalog &catalog)
{
    return LayoutCheck::tr("%1 %2", "an element, then its pages")
        .arg(elementName(element, catalog), elementPagesText(element.GetScreens()));
}

QList<LayoutFinding> checkLayout(const Layout &doc, const FieldCatalog &catalog, int modelId)
{
    QList<LayoutFinding> findings;
    auto add = [&findings](const char *code, int iElement, int iPage, const QString &text) {
        findings.append({QString::fromLatin1(code), iElement, iPage, text});
    };

    // A finding for the whole layout, with neither an element nor a page index.
    if (layoutElementCount(doc) == 0)
        add("empty", -1, -1, LayoutCheck::tr("The layout has no element on any page: there is nothing to send"));

    // i is the list index each element finding carries, so these findings come in list order.
    for (int i = 0; i < doc.elementList.size(); ++i) {
        const Kxelement *e = doc.elementList.at(i);
        const QString who = elementDescription(*e, catalog);
        // Bits above the sixteen pages show the element nowhere, and it is
        // neither saved nor sent (see layoutSentences).
        if ((e->GetScreens() & AllPagesMask) == 0) {
            add("no-page", i, -1, LayoutCheck::tr("%1: it is neither saved nor sent").arg(who));
            // The remaining checks are skipped for such an element.
            continue;
        }
        if (!Kxelement::IsKnownKind(e->GetKind())) {
            add("unknown-kind", i, -1,
                LayoutCheck::tr("%1 has the kind code %2, which the editor does not know: it is sent as it is, "
                                "and drawn as a box with a question mark")
                    .arg(who, QString::number(e->GetKind())));
            // The field, font and screen checks are skipped for an unknown kind, whose caps are 0.
            continue;
        }
        // Looked up whatever the caps, as EffectiveCaps does, so a known field's NoLargeFont also
        // counts for kinds without a field choice.
        const FieldRecord *field = catalog.FindById(e->GetFieldId());
        if (e->GetCaps() & CapFieldChoice) {
            if (!field)
                add("unknown-field", i, -1,
                    LayoutCheck::tr("%1 shows field id %2, which model %3's catalog does not know")
                        .arg(who, QString::number(e->GetFieldId()), QString::number(modelId)));
            else if (e->GetKind() == Dial && !field->CanBeDial)
                add("field-not-dial", i, -1,
                    LayoutCheck::tr("%1 shows \"%2\", which cannot be a dial").arg(who, field->FieldName));
        }
        // The rule of the properties dialog and of the load, with the catalog given here.
        const unsigned caps = e->GetCaps() | (field && field->NoLargeFont ? unsigned(CapNoLargeFont) : 0u);
        // Example: a DataField (caps 0x3FF, so CapFontSize) showing a field with NoLargeFont,
        // whose attributes have low bits 1, gets this finding.
        if (Kxelement::LargeFontForbidden(caps, e->GetAttrib()))
            add("large-font-forbidden", i, -1,
                LayoutCheck::tr("%1 has the large font, which its field does not allow").arg(who));
        const QPoint p = e->GetPosi();
        const QSize s = e->GetSize();
        // Example: x 200 with width 50 reaches 250, beyond 240, and is reported.
        if (p.x() < 0 || p.y() < 0 || p.x() + s.width() > ScreenWidth || p.y() + s.height() > ScreenHeight)
            add("off-screen", i, -1,
                LayoutCheck::tr("%1 at (%2, %3) size %4 x %5 reaches beyond the 240 x 320 screen")
                    .arg(who, QString::number(p.x()), QString::number(p.y()), QString::number(s.width()),
                         QString::number(s.height())));
    }

    for (int page = 0; page < PageCount; ++page) {
        const PageAttributes &attributes = doc.page(page);
        // Example: a trigger of 0x801 leaves 0x800 outside the mask, reported as "trigger bits
        // 0x800".
        if (attributes.iTrigger & ~SentTriggerBits)
            add("trigger-unsent", -1, page,
                LayoutCheck::tr("Page %1 has trigger bits 0x%2 that are never sent")
                    .arg(page)
                    .arg(unsigned(attributes.iTrigger & ~SentTriggerBits), 0, 16));
        // Reported only when the page has a sent trigger bit; a disabled page without one gives no
        // finding.
        if (attributes.iDisabled && (attributes.iTrigger & SentTriggerBits))
            add("trigger-disabled-page", -1, page,
                LayoutCheck::tr("Page %1 is disabled: its triggers are not sent").arg(page));
        const QString &name = attributes.strPageName;
        // The trigger checks above run for every page; the name checks need a name.
        if (name.isEmpty())
            continue;
        if (cleanSentenceText(name) != name)
            add("name-characters", -1, page,
                LayoutCheck::tr("The name of page %1 has characters that are sent as blanks").arg(page));
        // Checked apart from the cleaning above, so one name can give both findings.
        if (!isLatin1(name))
            add("name-encoding", -1, page,
                LayoutCheck::tr("The name of page %1 has characters the instrument cannot show").arg(page));
        // Example: for page 3 the prefix "PZTFLO,NAME,3," is 14 characters, so the name fits while
        // 14 + its length + 1 stays within MaxSentenceBody, and the text gives MaxSentenceBody −
        // 15 as the length it is cut to.
        const QString prefix = QStringLiteral("PZTFLO,NAME,%1,").arg(page);
        if (prefix.size() + name.size() + 1 > MaxSentenceBody)
            add("name-too-long", -1, page,
                LayoutCheck::tr("The name of page %1 is cut to %2 characters when sent")
                    .arg(page)
                    .arg(MaxSentenceBody - prefix.size() - 1));
    }
    return findings;
}
