/*
 * Shows the layout check's findings in a modal dialog, one warning line each, with "Send anyway"
 * as accept and Cancel as reject. The findings are copied into the dialog, so that a clicked row
 * can be matched back to its finding and emitted through findingChosen.
 */
#include "mainwindow/layoutcheckdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

LayoutCheckDialog::LayoutCheckDialog(const QList<LayoutFinding> &found, QWidget *parent)
    : QDialog(parent), findings(found)
{
    setWindowTitle(tr("Check before sending"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("The layout check found something the instrument may not show as you expect. "
                                "Click a line to see its element."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    pList = new QListWidget(this);
    // Items are added in list order, so an item's row is its finding's index.
    for (const LayoutFinding &finding : qAsConst(findings)) {
        auto *item = new QListWidgetItem(finding.text, pList);
        item->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    }
    // Findings are whole sentences: wrapped, never cut off at the side.
    pList->setWordWrap(true);
    pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pList->setIconSize(QSize(16, 16));
    pList->setMinimumWidth(560);
    layout->addWidget(pList);
    auto *buttons = new QDialogButtonBox(this);
    pSend = buttons->addButton(tr("Send anyway"), QDialogButtonBox::AcceptRole);
    pCancel = buttons->addButton(QDialogButtonBox::Cancel);
    // Cancel is the default, so Enter does not send a layout that has findings.
    pCancel->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(pList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int row = pList->row(item);
        // The bounds check keeps a row the list does not hold from indexing findings.
        if (row >= 0 && row < findings.size())
            emit findingChosen(findings.at(row));
    });
}
