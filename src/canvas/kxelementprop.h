// The element properties dialog: edits one element's data field, formatting,
// geometry and pages. It never changes the element itself: OK emits
// ApplyProperties and the main window copies the dialog's values into the
// element (with its undo record); Cancel emits CancelProperties.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QSize>

class Kxelement;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class KxelementProp : public QDialog
{
    Q_OBJECT
public:
    explicit KxelementProp(QWidget *parent = nullptr);

    // Creates missing controls, empties "Font" and refills "Direction", "Align"
    // and "Units"; run again after the field catalog has been reloaded.
    void RebuildControls();
    // Loads the element into the controls and shows the dialog.
    void SetElement(Kxelement *element);

    Kxelement *Element() const { return pElement; }
    // The document let the element go (Undo of its drop, File New): the
    // dialog no longer points at it.
    void ForgetElement(const Kxelement *element)
    {
        if (pElement == element)
            pElement = nullptr;
    }
    int SelectedFieldId() const;
    unsigned WorkingAttrib() const { return uWorkingAttrib; }
    unsigned MapSelection() const;
    QPoint EnteredPosition() const;
    QSize EnteredSize() const;
    unsigned PageMask() const;
    float EnteredMinimum() const;
    float EnteredMaximum() const;

    // Shortest text that reads back as the same float ("0", "1.5", "-12.25").
    static QString ShortestFloatText(float f);

signals:
    void ChangedPagePresence(int iPage);
    void ChangedProperties();
    void ChangedPositioning(QPoint posi, QSize size);
    void ApplyProperties();
    void CancelProperties();

public slots:
    void PagesCheckBoxChange(int iChange);
    void PropertyWidgetChange(int iVal);
    void Range_textEdited(QString text);
    void Posi_textEdited(QString text);
    void Apply();
    void Cancel();

protected:
    // Escape and the window frame's close button end up here: they act as Cancel,
    // so a just-dropped element never stays behind marked new.
    void reject() override;
    // The language changed: every text again, the choices as they are.
    void changeEvent(QEvent *event) override;

private:
    // Sets every text of the dialog in the current language.
    void RetranslateUi();
    // The entries of the direction, align, units and font lists, named from their values.
    void NameListEntries();
    // The label of a control's row, in the form or out of it.
    QLabel *RowLabel(QWidget *control) const;
    void SetUpControls(unsigned uMask, bool bDialOnly);
    void FillFieldList(bool bDialOnly);
    void SetAttribControls(unsigned a);
    // Tiny, Normal and, unless the field forbids it, Large; font stays chosen
    // when offered, else Normal.
    void FillFontList(bool bNoLarge, unsigned font);
    // One row of the "Data field" form: shown when its capability bit is set.
    struct DataRow {
        unsigned uCap;
        QLabel *label;      // none for the two map buttons
        QWidget *control;
    };

    Kxelement *pElement = nullptr;
    unsigned uCaps = 0;
    unsigned uWorkingAttrib = 0;

    QTabWidget *tabs = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QWidget *dataTab = nullptr;
    QWidget *geometryTab = nullptr;
    QWidget *pagesTab = nullptr;
    QFormLayout *dataForm = nullptr;
    QFormLayout *geometryForm = nullptr;
    QGridLayout *pagesGrid = nullptr;

    QComboBox *fieldList = nullptr;
    QComboBox *directionList = nullptr;
    QLineEdit *minimumEdit = nullptr;
    QLineEdit *maximumEdit = nullptr;
    QComboBox *fontList = nullptr;
    QComboBox *alignList = nullptr;
    QComboBox *unitsList = nullptr;
    QCheckBox *titleCheck = nullptr;
    QCheckBox *borderCheck = nullptr;
    QRadioButton *airspaceMapButton = nullptr;
    QRadioButton *taskMapButton = nullptr;
    QList<DataRow> dataRows;

    QLineEdit *xEdit = nullptr;
    QLineEdit *yEdit = nullptr;
    QLineEdit *widthEdit = nullptr;
    QLineEdit *heightEdit = nullptr;
    QCheckBox *pageChecks[16] = {};
};
