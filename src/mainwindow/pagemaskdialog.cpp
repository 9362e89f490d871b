#include "mainwindow/pagemaskdialog.h"

#include "document/layout.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

PageMaskDialog::PageMaskDialog(unsigned allMask, unsigned anyMask, const QStringList &pageNames, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Show on Pages"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Pages that show the selected elements:"), this));
    // Two columns of eight, as the thumbnails stand.
    auto *grid = new QGridLayout;
    for (int i = 0; i < PageCount; ++i) {
        // Pages are known by their names; an unnamed one (or one still named
        // as first offered) by its number alone.
        const QString name = pageNames.value(i);
        QString text = name.isEmpty() || name == QStringLiteral("Page %1").arg(i) ? tr("Page %1").arg(i)
                                                                                   : tr("Page %1: %2").arg(i).arg(name);
        // A "&" of the name is shown, not taken as a mnemonic.
        auto *box = new QCheckBox(text.replace(QLatin1Char('&'), QLatin1String("&&")), this);
        const unsigned bit = 1u << i;
        if ((anyMask & bit) && !(allMask & bit)) {
            // Half ticked until clicked; then only ticked or empty.
            box->setTristate(true);
            box->setCheckState(Qt::PartiallyChecked);
            connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
        } else {
            box->setChecked(allMask & bit);
        }
        grid->addWidget(box, i / 2, i % 2);
        boxes.append(box);
    }
    layout->addLayout(grid);
    pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(pButtons);
}

unsigned PageMaskDialog::PageMaskFor(unsigned oldMask) const
{
    unsigned mask = oldMask;
    for (int i = 0; i < boxes.size(); ++i) {
        const Qt::CheckState state = boxes.at(i)->checkState();
        if (state == Qt::Checked)
            mask |= 1u << i;
        else if (state == Qt::Unchecked)
            mask &= ~(1u << i);
    }
    return mask;
}
