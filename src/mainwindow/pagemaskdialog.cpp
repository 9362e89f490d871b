#include "mainwindow/pagemaskdialog.h"

#include "document/layout.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

PageMaskDialog::PageMaskDialog(unsigned mask, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Show on Pages"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Pages that show the selected elements:"), this));
    // Two columns of eight, as the thumbnails stand.
    auto *grid = new QGridLayout;
    for (int i = 0; i < PageCount; ++i) {
        auto *box = new QCheckBox(tr("Page %1").arg(i), this);
        box->setChecked(mask & (1u << i));
        grid->addWidget(box, i / 2, i % 2);
        boxes.append(box);
    }
    layout->addLayout(grid);
    pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(pButtons);
}

unsigned PageMaskDialog::PageMask() const
{
    unsigned mask = 0;
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes.at(i)->isChecked())
            mask |= 1u << i;
    return mask;
}
