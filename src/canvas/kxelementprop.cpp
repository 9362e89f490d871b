/*
 * The properties dialog of one layout element, with a data field tab, a geometry tab and a pages
 * tab. SetElement picks which data rows show from the element's capability bits, fills the lists
 * and copies the element's values into the controls. Every edit is turned into signals right away:
 * ChangedProperties with the attribute word kept in uWorkingAttrib, ChangedPositioning with the
 * typed geometry, and ChangedPagePresence with a page number. The caller reads the results back
 * through the Entered/Selected getters once ApplyProperties fires. OK only closes the dialog when
 * a field is chosen and every number in use passes its validator.
 */
#include "canvas/kxelementprop.h"
#include "app/resourceicon.h"

#include "app/usermessage.h"
#include "document/kxelement.h"
#include "catalog/fieldcatalog.h"
#include "app/appstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleValidator>
#include <QEvent>
#include <QIntValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace {
// FieldIdRole and AttribRole share Qt::UserRole: the field list keeps a field id there, and the
// attribute lists keep the attribute value each entry stands for.
constexpr int FieldIdRole = Qt::UserRole;
constexpr int MinRangeRole = Qt::UserRole + 1;
constexpr int MaxRangeRole = Qt::UserRole + 2;
constexpr int AttribRole = Qt::UserRole;   // for the attribute lists

// A dial's range: finite and well inside what the instrument's sentence carries.
// The same bounds a layout file is held to when it is read.
constexpr double RangeLimit = ElementRange::Limit;

QLineEdit *newNumberEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// Typing is held to numbers in [bottom, top]; what is still outside (a pasted
// or half-typed text) is refused on OK with a message.
void limitInts(QLineEdit *edit, int bottom, int top)
{
    // The C locale keeps typing the same in every interface language, with no group separators.
    auto *validator = new QIntValidator(bottom, top, edit);
    validator->setLocale(QLocale::c());
    edit->setValidator(validator);
}

void limitNumbers(QLineEdit *edit)
{
    // Six decimals at most. The C locale means a '.' decimal point, which is what QString::toFloat
    // in EnteredMinimum and EnteredMaximum reads back.
    auto *validator = new QDoubleValidator(-RangeLimit, RangeLimit, 6, edit);
    validator->setLocale(QLocale::c());
    edit->setValidator(validator);
}
}

KxelementProp::KxelementProp(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("KxelementProp"));
    setWindowIcon(resourceIcon(QStringLiteral(":/images/Properties Icon.png")));
    // While open it blocks input to its parent window only.
    setWindowModality(Qt::WindowModal);
    setFixedSize(302, 327);
    setCursor(Qt::PointingHandCursor);

    // The tab pages start without a parent; addTab reparents them into the tab widget.
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    dataTab = new QWidget;
    dataTab->setObjectName(QStringLiteral("dataTab"));
    geometryTab = new QWidget;
    geometryTab->setObjectName(QStringLiteral("geometryTab"));
    pagesTab = new QWidget;
    pagesTab->setObjectName(QStringLiteral("pagesTab"));
    tabs->addTab(dataTab, QString());
    tabs->addTab(geometryTab, QString());
    tabs->addTab(pagesTab, QString());

    dataForm = new QFormLayout(dataTab);
    dataForm->setObjectName(QStringLiteral("dataForm"));
    geometryForm = new QFormLayout(geometryTab);
    geometryForm->setObjectName(QStringLiteral("geometryForm"));
    pagesGrid = new QGridLayout(pagesTab);
    pagesGrid->setObjectName(QStringLiteral("pagesGrid"));

    okButton = new QPushButton(this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(okButton, &QPushButton::clicked, this, &KxelementProp::Apply);
    connect(cancelButton, &QPushButton::clicked, this, &KxelementProp::Cancel);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(tabs);
    outer->addLayout(buttons);

    // Must come before RetranslateUi, which sets texts on the controls built here.
    RebuildControls();
    tabs->setUsesScrollButtons(false);
    RetranslateUi();
}

void KxelementProp::RetranslateUi()
{
    // Sets every visible text, so a language switch only needs to call this again.
    setWindowTitle(tr("Element properties"));
    tabs->setTabText(tabs->indexOf(dataTab), tr("Data field"));
    tabs->setTabText(tabs->indexOf(geometryTab), tr("Geometry"));
    tabs->setTabText(tabs->indexOf(pagesTab), tr("Pages"));
    okButton->setText(tr("OK"));
    cancelButton->setText(tr("Cancel"));

    airspaceMapButton->setText(tr("Airspace map"));
    taskMapButton->setText(tr("Task map"));
    RowLabel(fieldList)->setText(tr("Field"));
    RowLabel(directionList)->setText(tr("Direction"));
    RowLabel(minimumEdit)->setText(tr("Minimum"));
    RowLabel(maximumEdit)->setText(tr("Maximum"));
    RowLabel(fontList)->setText(tr("Font"));
    RowLabel(alignList)->setText(tr("Align"));
    RowLabel(unitsList)->setText(tr("Units"));
    RowLabel(titleCheck)->setText(tr("Title"));
    RowLabel(borderCheck)->setText(tr("Border"));
    RowLabel(xEdit)->setText(tr("X"));
    RowLabel(yEdit)->setText(tr("Y"));
    RowLabel(widthEdit)->setText(tr("Width"));
    RowLabel(heightEdit)->setText(tr("Height"));
    NameListEntries();

    // All three tabs stay in view: with fonts or words wider than the form was
    // drawn with, the dialog grows wider rather than hiding a tab behind scroll arrows.
    setFixedSize(qMax(302, minimumSizeHint().width()), 327);
}

// Names each entry after the value in its AttribRole data, never by position. Retranslating or
// rebuilding a list therefore keeps its order and its current choice.
void KxelementProp::NameListEntries()
{
    // Named from the value each entry stands for, so the choices stay where they are.
    auto name = [](QComboBox *list, const std::function<QString(unsigned)> &text) {
        for (int i = 0; i < list->count(); ++i)
            list->setItemText(i, text(list->itemData(i, AttribRole).toUInt()));
    };
    name(directionList, [](unsigned direction) {
        switch (direction) {
        case Attrib::DirDown: return tr("Down");
        case Attrib::DirLeft: return tr("Left");
        case Attrib::DirUp: return tr("Up");
        // DirRight, and any value not listed, reads "Right".
        default: return tr("Right");
        }
    });
    name(alignList, [](unsigned align) {
        if (align == Attrib::AlignCenter)
            return tr("Center");
        // 0, the default alignment, reads "Left".
        return align == Attrib::AlignRight ? tr("Right") : tr("Left");
    });
    name(unitsList, [](unsigned units) {
        if (units == (Attrib::Units | Attrib::UnitsBelow))
            return tr("Bellow");
        // 0 reads "none".
        return units == Attrib::Units ? tr("Right") : tr("none");
    });
    name(fontList, [](unsigned font) {
        if (font == Attrib::FontTiny)
            return tr("Tiny");
        // Normal, and any other value, reads "Normal".
        return font == Attrib::FontLarge ? tr("Large") : tr("Normal");
    });
}

// Data rows are looked up in dataRows, and the geometry rows through the form's labels. The map
// buttons have no label, and nullptr comes back for a control found in neither place.
QLabel *KxelementProp::RowLabel(QWidget *control) const
{
    for (const DataRow &row : dataRows)
        if (row.control == control)
            return row.label;
    return qobject_cast<QLabel *>(geometryForm->labelForField(control));
}

void KxelementProp::changeEvent(QEvent *event)
{
    // Text changes on a language switch. Other change events pass straight to QDialog.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void KxelementProp::RebuildControls()
{
    // The widgets are built only on the first call. Later calls only refill the fixed lists.
    const bool bFirst = fieldList == nullptr;
    if (bFirst) {
        fieldList = new QComboBox(dataTab);
        fieldList->setObjectName(QStringLiteral("fieldList"));
        // The list is long: typing filters it to the fields whose name holds the text.
        fieldList->setEditable(true);
        fieldList->setInsertPolicy(QComboBox::NoInsert);
        fieldList->completer()->setCompletionMode(QCompleter::PopupCompletion);
        fieldList->completer()->setFilterMode(Qt::MatchContains);
        fieldList->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        directionList = new QComboBox(dataTab);
        directionList->setObjectName(QStringLiteral("directionList"));
        minimumEdit = newNumberEdit(dataTab, "minimumEdit");
        minimumEdit->setMaximumWidth(100);
        maximumEdit = newNumberEdit(dataTab, "maximumEdit");
        maximumEdit->setMaximumWidth(100);
        limitNumbers(minimumEdit);
        limitNumbers(maximumEdit);
        fontList = new QComboBox(dataTab);
        fontList->setObjectName(QStringLiteral("fontList"));
        alignList = new QComboBox(dataTab);
        alignList->setObjectName(QStringLiteral("alignList"));
        unitsList = new QComboBox(dataTab);
        unitsList->setObjectName(QStringLiteral("unitsList"));
        titleCheck = new QCheckBox(dataTab);
        titleCheck->setObjectName(QStringLiteral("titleCheck"));
        borderCheck = new QCheckBox(dataTab);
        borderCheck->setObjectName(QStringLiteral("borderCheck"));
        airspaceMapButton = new QRadioButton(dataTab);
        airspaceMapButton->setObjectName(QStringLiteral("airspaceMapButton"));
        taskMapButton = new QRadioButton(dataTab);
        taskMapButton->setObjectName(QStringLiteral("taskMapButton"));

        auto label = [this] { return new QLabel(dataTab); };
        // The order here is the order of the rows in the data form. Both range edits share
        // CapRange. The two map buttons have no label, so they become full-width rows.
        dataRows = {
            {CapFieldChoice, label(), fieldList},
            {CapDirection, label(), directionList},
            {CapRange, label(), minimumEdit},
            {CapRange, label(), maximumEdit},
            {CapFontSize, label(), fontList},
            {CapTextAlign, label(), alignList},
            {CapUnits, label(), unitsList},
            {CapTitle, label(), titleCheck},
            {CapBorder, label(), borderCheck},
            {CapMapContent, nullptr, airspaceMapButton},
            {CapMapContent, nullptr, taskMapButton},
        };

        // Every choice goes through PropertyWidgetChange, which rebuilds uWorkingAttrib and emits
        // ChangedProperties.
        const auto listChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
        connect(fieldList, listChanged, this, &KxelementProp::PropertyWidgetChange);
        connect(directionList, listChanged, this, &KxelementProp::PropertyWidgetChange);
        connect(fontList, listChanged, this, &KxelementProp::PropertyWidgetChange);
        connect(alignList, listChanged, this, &KxelementProp::PropertyWidgetChange);
        connect(unitsList, listChanged, this, &KxelementProp::PropertyWidgetChange);
        connect(titleCheck, &QCheckBox::stateChanged, this, &KxelementProp::PropertyWidgetChange);
        connect(borderCheck, &QCheckBox::stateChanged, this, &KxelementProp::PropertyWidgetChange);
        connect(airspaceMapButton, &QRadioButton::toggled, this, [this](bool) { PropertyWidgetChange(0); });
        connect(taskMapButton, &QRadioButton::toggled, this, [this](bool) { PropertyWidgetChange(0); });
        // Range edits emit nothing while typed. Their values are only checked in Apply and read
        // through the getters.
        for (QLineEdit *edit : {minimumEdit, maximumEdit})
            connect(edit, &QLineEdit::textEdited, this, &KxelementProp::Range_textEdited);

        xEdit = newNumberEdit(geometryTab, "xEdit");
        yEdit = newNumberEdit(geometryTab, "yEdit");
        widthEdit = newNumberEdit(geometryTab, "widthEdit");
        heightEdit = newNumberEdit(geometryTab, "heightEdit");
        // Positions and sizes are bounded by the instrument's screen.
        limitInts(xEdit, 0, InstrumentWidth);
        limitInts(yEdit, 0, InstrumentHeight);
        limitInts(widthEdit, 0, InstrumentWidth);
        limitInts(heightEdit, 0, InstrumentHeight);
        // The labels get their texts in RetranslateUi through RowLabel, which finds them via
        // labelForField.
        for (QLineEdit *edit : {xEdit, yEdit, widthEdit, heightEdit}) {
            auto *label = new QLabel(geometryTab);
            label->setBuddy(edit);
            geometryForm->addRow(label, edit);
        }
        for (QLineEdit *edit : {xEdit, yEdit, widthEdit, heightEdit})
            connect(edit, &QLineEdit::textEdited, this, &KxelementProp::Posi_textEdited);

        // Sixteen pages in two columns, a label and its box side by side. Page 5, for example,
        // goes to row 5 / 2 = 2, with its label in column 2 and its box in column 3.
        for (int i = 0; i < 16; ++i) {
            auto *pageLabel = new QLabel(QStringLiteral("%1:").arg(i), pagesTab);
            pageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            pageChecks[i] = new QCheckBox(pagesTab);
            pageChecks[i]->setObjectName(QStringLiteral("pageCheck%1").arg(i));
            pagesGrid->addWidget(pageLabel, i / 2, 2 * (i % 2));
            pagesGrid->addWidget(pageChecks[i], i / 2, 2 * (i % 2) + 1);
            connect(pageChecks[i], &QCheckBox::stateChanged, this, &KxelementProp::PagesCheckBoxChange);
        }
    }

    // The font list stays empty until FillFontList fills it for the element's limits.
    fontList->clear();
    directionList->clear();
    // The direction is read and written as the list index, not as the item data, so the stored
    // values follow this order.
    for (unsigned direction : {Attrib::DirRight, Attrib::DirDown, Attrib::DirLeft, Attrib::DirUp})
        directionList->addItem(QString(), direction);
    alignList->clear();
    // SetAttribControls selects by index 0, 1 and 2, in this order.
    for (unsigned align : {0u, Attrib::AlignCenter, Attrib::AlignRight})
        alignList->addItem(QString(), align);
    unitsList->clear();
    for (unsigned units : {0u, Attrib::Units, Attrib::Units | Attrib::UnitsBelow})
        unitsList->addItem(QString(), units);
    NameListEntries();
}

void KxelementProp::FillFieldList(bool bDialOnly)
{
    // Blocked so that clearing and refilling do not run PropertyWidgetChange, which would
    // overwrite the range edits with a catalog range.
    const QSignalBlocker blocker(fieldList);
    fieldList->clear();
    for (const FieldRecord &record : fieldCatalog.records()) {
        // A dial lists only the fields marked CanBeDial.
        if (bDialOnly && !record.CanBeDial)
            continue;
        fieldList->addItem(record.FieldName, record.Id);
        const int row = fieldList->count() - 1;
        // The catalog range is kept per entry, so choosing a field can copy it into the Minimum
        // and Maximum edits.
        fieldList->setItemData(row, record.MinRange, MinRangeRole);
        fieldList->setItemData(row, record.MaxRange, MaxRangeRole);
        // Catalog texts are data, not markup: escaped before they go into the rich tool tip.
        if (!record.Description.isEmpty())
            fieldList->setItemData(row,
                                   QStringLiteral("<h4 style=\"width: 140px;\">%1</h4>%2")
                                       .arg(record.FieldName.toHtmlEscaped(), record.Description.toHtmlEscaped()),
                                   Qt::ToolTipRole);
    }
    // No field is chosen until the caller selects one. The blocker is still active, so nothing is
    // emitted.
    fieldList->setCurrentIndex(-1);
}

void KxelementProp::SetUpControls(unsigned uMask, bool bDialOnly)
{
    // takeRow only detaches a row; the label and control are kept in dataRows for the next
    // element.
    while (dataForm->rowCount() > 0)
        dataForm->takeRow(0);
    for (const DataRow &row : qAsConst(dataRows)) {
        if (row.label)
            row.label->hide();
        row.control->hide();
    }

    FillFieldList(bDialOnly);
    // Only a field choice or a map choice makes the data tab usable.
    tabs->setTabEnabled(tabs->indexOf(dataTab), (uMask & (CapFieldChoice | CapMapContent)) != 0);

    for (const DataRow &row : qAsConst(dataRows)) {
        if (!(uMask & row.uCap))
            continue;
        // A labelled row goes back with its label; a map button takes the whole row.
        if (row.label) {
            dataForm->addRow(row.label, row.control);
            row.label->show();
        } else {
            dataForm->addRow(row.control);
        }
        row.control->show();
    }

    // Starts at Normal. SetAttribControls then selects the element's own size.
    FillFontList(uMask & CapNoLargeFont, Attrib::FontNormal);
}

void KxelementProp::FillFontList(bool bNoLarge, unsigned font)
{
    const QSignalBlocker blocker(fontList);
    fontList->clear();
    fontList->addItem(QString(), Attrib::FontTiny);
    fontList->addItem(QString(), Attrib::FontNormal);
    // With bNoLarge the list holds only Tiny and Normal.
    if (!bNoLarge)
        fontList->addItem(QString(), Attrib::FontLarge);
    // The new entries are blank until named here.
    NameListEntries();
    // A size the field does not allow becomes Normal.
    const int row = fontList->findData(font);
    // Passing Large when Large is left out gives -1 from findData, so Normal is chosen.
    fontList->setCurrentIndex(row >= 0 ? row : fontList->findData(Attrib::FontNormal));
}

void KxelementProp::SetAttribControls(unsigned a)
{
    // The low bits carry a map's content, a direction or a font size, depending on the element's
    // caps.
    const unsigned low = a & Attrib::LowBits;
    if (uCaps & CapMapContent) {
        // Content 0 (or 3) is shown as neither button: a choice left over from
        // the previous map must not be shown, nor written back on OK.
        airspaceMapButton->setAutoExclusive(false);
        taskMapButton->setAutoExclusive(false);
        airspaceMapButton->setChecked(low == Attrib::MapAirspace);
        taskMapButton->setChecked(low == Attrib::MapTask);
        airspaceMapButton->setAutoExclusive(true);
        taskMapButton->setAutoExclusive(true);
    } else {
        unsigned font = Attrib::FontNormal;
        // When both bits are set, Large wins over Tiny.
        if (low & Attrib::FontLarge)
            font = Attrib::FontLarge;
        else if (low & Attrib::FontTiny)
            font = Attrib::FontTiny;
        // A size missing from the list (Large when the field forbids it) falls back to Normal.
        const int row = fontList->findData(font);
        fontList->setCurrentIndex(row >= 0 ? row : fontList->findData(Attrib::FontNormal));
    }
    // Title and border are read back whatever the kind, so the hidden boxes
    // follow the element too: a change elsewhere must not flip bits it cannot show.
    titleCheck->setChecked(a & Attrib::Title);
    borderCheck->setChecked(a & Attrib::Border);
    if (uCaps & CapDirection)
        directionList->setCurrentIndex(int(low));
    // Right wins over Center when both bits are set.
    if (a & Attrib::AlignRight)
        alignList->setCurrentIndex(2);
    else if (a & Attrib::AlignCenter)
        alignList->setCurrentIndex(1);
    else
        alignList->setCurrentIndex(0);
    if (!(a & Attrib::Units))
        unitsList->setCurrentIndex(0);
    else
        unitsList->setCurrentIndex((a & Attrib::UnitsBelow) ? 2 : 1);
    // What OK stores is what the controls show (a Large the field forbids shows,
    // and is kept, as Normal).
    if ((uCaps & CapFontSize) && !(uCaps & CapMapContent) && fontList->currentIndex() >= 0)
        a = (a & ~Attrib::LowBits) | fontList->currentData(AttribRole).toUInt();
    // The starting point for every later change made by PropertyWidgetChange.
    uWorkingAttrib = a;
}

void KxelementProp::SetElement(Kxelement *element)
{
    // Kept even when null; a null element leaves the dialog hidden.
    pElement = element;
    if (!element)
        return;
    uCaps = element->EffectiveCaps();
    // The field list is filled here, so it must run before a field is selected below.
    SetUpControls(uCaps, element->GetKind() == Dial);

    // Selecting the field copies its catalog range; the element's own range follows below.
    fieldList->setCurrentIndex(fieldList->findData(element->GetFieldId()));

    // This runs after the field is selected, so the font list already reflects the field's
    // no-large limit when the element's font is matched against it.
    SetAttribControls(element->GetAttrib());

    xEdit->setText(QString::number(element->GetPosi().x()));
    yEdit->setText(QString::number(element->GetPosi().y()));
    widthEdit->setText(QString::number(element->GetSize().width()));
    heightEdit->setText(QString::number(element->GetSize().height()));
    for (int i = 0; i < 16; ++i)
        pageChecks[i]->setChecked(element->GetScreens() & (1u << i));
    // Overwrites the catalog range that selecting the field copied in.
    minimumEdit->setText(ShortestFloatText(element->GetRangeMin()));
    maximumEdit->setText(ShortestFloatText(element->GetRangeMax()));
    // A new element needs its field first: the dialog opens where it is chosen.
    if (element && element->IsNew() && tabs->isTabEnabled(tabs->indexOf(dataTab)))
        tabs->setCurrentWidget(dataTab);
    // Not exec(): the dialog returns at once and reports back through signals.
    show();
    raise();
}

int KxelementProp::SelectedFieldId() const
{
    // 0 means no field is chosen, and Apply refuses it when a field is required.
    if (!fieldList || fieldList->currentIndex() < 0)
        return 0;
    return fieldList->currentData(FieldIdRole).toInt();
}

unsigned KxelementProp::MapSelection() const
{
    if (airspaceMapButton->isChecked())
        return Attrib::MapAirspace;
    if (taskMapButton->isChecked())
        return Attrib::MapTask;
    // 0 when neither button is checked.
    return 0;
}

QPoint KxelementProp::EnteredPosition() const
{
    // Unparsable text gives 0, so mid-typing the position can read as 0. Apply checks the texts
    // before the values are used.
    return QPoint(xEdit->text().toInt(), yEdit->text().toInt());
}

QSize KxelementProp::EnteredSize() const
{
    return QSize(widthEdit->text().toInt(), heightEdit->text().toInt());
}

unsigned KxelementProp::PageMask() const
{
    unsigned mask = 0;
    // Box i sets bit i, the reverse of SetElement.
    for (int i = 0; i < 16; ++i)
        if (pageChecks[i]->isChecked())
            mask |= 1u << i;
    return mask;
}

float KxelementProp::EnteredMinimum() const
{
    // Empty or unparsable text gives 0. The C-locale parse matches the validator.
    return minimumEdit->text().trimmed().toFloat();
}

float KxelementProp::EnteredMaximum() const
{
    return maximumEdit->text().trimmed().toFloat();
}

QString KxelementProp::ShortestFloatText(float f)
{
    // Plain decimals where they are short enough to read (5000, not 5e+03).
    if (std::isfinite(f) && std::fabs(f) < 1e7f && (f == 0.0f || std::fabs(f) >= 1e-4f)) {
        for (int decimals = 0; decimals < 9; ++decimals) {
            const QString text = QString::number(double(f), 'f', decimals);
            if (text.toFloat() == f)
                return text;
        }
    }
    // Otherwise the fewest significant digits that read back exactly. For 1e8f, precision 1
    // already gives "1e+08".
    for (int precision = 1; precision < 9; ++precision) {
        const QString text = QString::number(double(f), 'g', precision);
        if (text.toFloat() == f)
            return text;
    }
    // Nine significant digits are enough to read back any float.
    return QString::number(double(f), 'g', 9);
}

void KxelementProp::PagesCheckBoxChange(int)
{
    // The sender tells which box changed, and its index is the page number emitted.
    for (int i = 0; i < 16; ++i)
        if (sender() == pageChecks[i])
            emit ChangedPagePresence(i);
}

void KxelementProp::PropertyWidgetChange(int)
{
    if (!fieldList)
        return;
    // Choosing a field copies its catalog range into the edits. A field chosen by SetElement gets
    // the element's own range afterwards.
    if (sender() == fieldList && fieldList->currentIndex() >= 0) {
        minimumEdit->setText(ShortestFloatText(fieldList->currentData(MinRangeRole).toFloat()));
        maximumEdit->setText(ShortestFloatText(fieldList->currentData(MaxRangeRole).toFloat()));
        // The font sizes follow the chosen field at once.
        const FieldRecord *record = fieldCatalog.FindById(SelectedFieldId());
        // Large is forbidden when either the element's caps or the field's record forbid it.
        const bool bNoLarge = (pElement && (pElement->GetCaps() & CapNoLargeFont)) || (record && record->NoLargeFont);
        uCaps = bNoLarge ? (uCaps | CapNoLargeFont) : (uCaps & ~CapNoLargeFont);
        // Refilled only when a size is chosen, and that size is kept while the new list still has
        // it.
        if (fontList->currentIndex() >= 0)
            FillFontList(bNoLarge, fontList->currentData(AttribRole).toUInt());
    }

    unsigned a = uWorkingAttrib;
    a = titleCheck->isChecked() ? (a | Attrib::Title) : (a & ~Attrib::Title);
    a = borderCheck->isChecked() ? (a | Attrib::Border) : (a & ~Attrib::Border);
    // Map content, direction and font size each replace the whole low-bit group. When several caps
    // are set, the last one applied wins.
    if (uCaps & CapMapContent)
        a = (a & ~Attrib::LowBits) | MapSelection();
    if ((uCaps & CapDirection) && directionList->currentIndex() >= 0)
        a = (a & ~Attrib::LowBits) | unsigned(directionList->currentIndex());
    if ((uCaps & CapFontSize) && fontList->currentIndex() >= 0)
        a = (a & ~Attrib::LowBits) | fontList->currentData(AttribRole).toUInt();
    if ((uCaps & CapTextAlign) && alignList->currentIndex() >= 0)
        a = (a & ~(Attrib::AlignRight | Attrib::AlignCenter)) | alignList->currentData(AttribRole).toUInt();
    // Units are applied whatever the caps, since SetAttribControls keeps the hidden list in step
    // with the element.
    if (unitsList->currentIndex() >= 0)
        a = (a & ~(Attrib::Units | Attrib::UnitsBelow)) | unitsList->currentData(AttribRole).toUInt();
    uWorkingAttrib = a;
    emit ChangedProperties();
}

void KxelementProp::Range_textEdited(QString)
{
}

void KxelementProp::Posi_textEdited(QString)
{
    // Sent on every keystroke. Half-typed numbers read as 0.
    emit ChangedPositioning(EnteredPosition(), EnteredSize());
}

void KxelementProp::Apply()
{
    // The dialog stays open, showing the field list, until a field is chosen.
    if ((uCaps & CapFieldChoice) && SelectedFieldId() == 0) {
        tabs->setCurrentWidget(dataTab);
        fieldList->setFocus();
        UserMessage message;
        message.icon = QMessageBox::Warning;
        message.title = windowTitle();
        message.text = tr("Field is invalid.");
        showUserMessage(this, message);
        return;
    }
    // Only numbers the instrument can take are applied.
    const struct {
        QLineEdit *edit;
        QWidget *tab;
        QString name;
        bool bUsed;
    } numbers[] = {
        {minimumEdit, dataTab, tr("Minimum"), (uCaps & CapRange) != 0},
        {maximumEdit, dataTab, tr("Maximum"), (uCaps & CapRange) != 0},
        {xEdit, geometryTab, tr("X"), true},
        {yEdit, geometryTab, tr("Y"), true},
        {widthEdit, geometryTab, tr("Width"), true},
        {heightEdit, geometryTab, tr("Height"), true},
    };
    // The first number that fails stops OK: its tab opens, its text is selected, and one message
    // names the bounds. A range edit is only checked when the element has a range. An X of "-5",
    // for example, is outside the validator's 0 to InstrumentWidth.
    for (const auto &number : numbers) {
        if (!number.bUsed || number.edit->hasAcceptableInput())
            continue;
        tabs->setCurrentWidget(number.tab);
        number.edit->setFocus();
        number.edit->selectAll();
        QString low, high;
        // An int edit reports its own validator's bounds. The range edits report ±RangeLimit
        // without decimals.
        if (const auto *ints = qobject_cast<const QIntValidator *>(number.edit->validator())) {
            low = QString::number(ints->bottom());
            high = QString::number(ints->top());
        } else {
            low = QString::number(-RangeLimit, 'f', 0);
            high = QString::number(RangeLimit, 'f', 0);
        }
        UserMessage message;
        message.icon = QMessageBox::Information;
        message.title = windowTitle();
        message.text = tr("%1: \"%2\" is not a number from %3 to %4.")
                           .arg(number.name, number.edit->text(), low, high);
        showUserMessage(this, message);
        return;
    }
    // Hidden before the signal, so a receiver that reads the getters sees the dialog closed.
    hide();
    emit ApplyProperties();
}

void KxelementProp::Cancel()
{
    hide();
    emit CancelProperties();
}

void KxelementProp::reject()
{
    // Escape and the window's close button come here through QDialog. A hidden dialog does not
    // send CancelProperties again.
    if (isVisible())
        Cancel();
}
