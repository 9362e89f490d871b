/*
 * Builds a page-properties dialog with a name field, a checkable "Enabled" group and one check box
 * per trigger name, and converts between those controls and a page's stored values. SetPageValues
 * fills the controls from a name, a trigger bit mask and a disabled flag. PageName, PageTriggers
 * and PageDisabled read them back in the same encoding. The boxes are created in TriggerNames
 * order, so box k and bit k match both ways.
 */
#include "canvas/screenlayoutprops.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

ScreenLayoutProps::ScreenLayoutProps(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Page properties"));
    resize(400, 318);

    auto *pForm = new QFormLayout;
    pNameEdit = new QLineEdit(this);
    pForm->addRow(tr("Page Names"), pNameEdit);

    pEnabledGroup = new QGroupBox(tr("Enabled"), this);
    pEnabledGroup->setCheckable(true);
    auto *pGroupLayout = new QVBoxLayout(pEnabledGroup);
    // Box k stands for trigger bit k: keep this order.
    const QStringList triggerNames = TriggerNames();
    for (const QString &strText : triggerNames) {
        auto *pBox = new QCheckBox(strText, pEnabledGroup);
        pGroupLayout->addWidget(pBox);
        triggerChecks.append(pBox);
    }
    pForm->addRow(pEnabledGroup);

    pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *pMain = new QVBoxLayout(this);
    pMain->addLayout(pForm);
    pMain->addWidget(pButtons);
}

void ScreenLayoutProps::SetPageValues(const QString &strName, int iTrigger, int iDisabled)
{
    pNameEdit->setText(strName);
    // The group's check is the inverse of the flag, so any nonzero iDisabled unchecks it.
    pEnabledGroup->setChecked(iDisabled == 0);
    for (int k = 0; k < triggerChecks.size(); ++k)
        triggerChecks[k]->setChecked((iTrigger >> k) & 1);
}

QStringList ScreenLayoutProps::TriggerNames()
{
    return {tr("Airspace warning"), tr("Entering thermal"), tr("Transition (leaving thermal)"),
            tr("Arriving at turnpoint"), tr("Start opened"), tr("Power up")};
}

QString ScreenLayoutProps::PageName() const
{
    return pNameEdit->text();
}

int ScreenLayoutProps::PageTriggers() const
{
    int iMask = 0;
    // Example: boxes 0 and 3 checked give 1 | 8 = 9.
    for (int k = 0; k < triggerChecks.size(); ++k)
        if (triggerChecks[k]->isChecked())
            iMask |= 1 << k;
    return iMask;
}

int ScreenLayoutProps::PageDisabled() const
{
    // Only 0 or 1 comes back, whatever nonzero value SetPageValues was given.
    return pEnabledGroup->isChecked() ? 0 : 1;
}
