#include "document/layoutcheck.h"

#include "catalog/fieldcatalog.h"
#include "document/layout.h"
#include "document/layoutsentences.h"
#include "link/sentencetext.h"

namespace {
constexpr int ScreenWidth = 240;
constexpr int ScreenHeight = 320;
constexpr int SentTriggerBits = 0x7FF;   // trigger numbers 1 to 11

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

QList<LayoutFinding> checkLayout(const Layout &doc, const FieldCatalog &catalog, int modelId)
{
    QList<LayoutFinding> findings;
    auto add = [&findings](const char *code, int iElement, int iPage, const QString &text) {
        findings.append({QString::fromLatin1(code), iElement, iPage, text});
    };

    if (layoutElementCount(doc) == 0)
        add("empty", -1, -1, QStringLiteral("the layout has no element on any page: there is nothing to send"));

    for (int i = 0; i < doc.elementList.size(); ++i) {
        const Kxelement *e = doc.elementList.at(i);
        const QString who = QStringLiteral("element %1 (%2)").arg(i).arg(elementKindName(e->GetKind()));
        if (e->GetScreens() == 0) {
            add("no-page", i, -1, QStringLiteral("%1 is on no page: it is neither saved nor sent").arg(who));
            continue;
        }
        if (!Kxelement::IsKnownKind(e->GetKind())) {
            add("unknown-kind", i, -1, QStringLiteral("%1 is no kind the editor knows: it is sent but never drawn").arg(who));
            continue;
        }
        if (e->GetCaps() & CapFieldChoice) {
            const FieldRecord *field = catalog.FindById(e->GetFieldId());
            if (!field)
                add("unknown-field", i, -1, QStringLiteral("%1 shows field id %2, which model %3's catalog does not know")
                                              .arg(who).arg(e->GetFieldId()).arg(modelId));
            else if (e->GetKind() == Dial && !field->CanBeDial)
                add("field-not-dial", i, -1, QStringLiteral("%1 shows \"%2\", which cannot be a dial").arg(who, field->FieldName));
        }
        const QPoint p = e->GetPosi();
        const QSize s = e->GetSize();
        if (p.x() < 0 || p.y() < 0 || p.x() + s.width() > ScreenWidth || p.y() + s.height() > ScreenHeight)
            add("off-screen", i, -1, QStringLiteral("%1 at (%2, %3) size %4 x %5 reaches beyond the 240 x 320 screen")
                                       .arg(who).arg(p.x()).arg(p.y()).arg(s.width()).arg(s.height()));
    }

    for (int page = 0; page < PageCount; ++page) {
        const PageAttributes &attributes = doc.page(page);
        if (attributes.iTrigger & ~SentTriggerBits)
            add("trigger-unsent", -1, page, QStringLiteral("page %1 has trigger bits 0x%2 that are never sent")
                                               .arg(page).arg(unsigned(attributes.iTrigger & ~SentTriggerBits), 0, 16));
        if (attributes.iDisabled && (attributes.iTrigger & SentTriggerBits))
            add("trigger-disabled-page", -1, page, QStringLiteral("page %1 is disabled: its triggers are not sent").arg(page));
        const QString &name = attributes.strPageName;
        if (name.isEmpty())
            continue;
        if (cleanSentenceText(name) != name)
            add("name-characters", -1, page, QStringLiteral("the name of page %1 has characters that are sent as blanks").arg(page));
        if (!isLatin1(name))
            add("name-encoding", -1, page, QStringLiteral("the name of page %1 has characters the instrument cannot show").arg(page));
        const QString prefix = QStringLiteral("PZTFLO,NAME,%1,").arg(page);
        if (prefix.size() + name.size() + 1 > MaxSentenceBody)
            add("name-too-long", -1, page, QStringLiteral("the name of page %1 is cut to %2 characters when sent")
                                              .arg(page).arg(MaxSentenceBody - prefix.size() - 1));
    }
    return findings;
}
