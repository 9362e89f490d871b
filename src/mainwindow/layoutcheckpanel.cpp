/*
 * Shows the layout check's findings in a dock panel beside the page instead of a modal dialog.
 * setFindings replaces both the stored list and the items, then reruns RetranslateUi.
 * RetranslateUi sets the intro and the send button's text according to whether any findings are
 * left, so the same call serves both language changes and new results. The send button emits
 * sendRequested. Close only hides the panel, so it can be filled and shown again later.
 */
#include "mainwindow/layoutcheckpanel.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

LayoutCheckPanel::LayoutCheckPanel(QWidget *parent) : QDockWidget(parent)
{
    setObjectName(QStringLiteral("layoutCheckPanel"));
    // Closable and movable, but not floatable.
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    pIntro = new QLabel(content);
    pIntro->setWordWrap(true);
    layout->addWidget(pIntro);
    pList = new QListWidget(content);
    // Findings are whole sentences: wrapped, never cut off at the side.
    pList->setWordWrap(true);
    pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pList->setIconSize(QSize(16, 16));
    layout->addWidget(pList, 1);
    auto *buttons = new QDialogButtonBox(content);
    // Left without text here; RetranslateUi sets it, depending on the findings.
    pSend = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    pCancel = buttons->addButton(QDialogButtonBox::Close);
    connect(pSend, &QPushButton::clicked, this, &LayoutCheckPanel::sendRequested);
    // Hidden, not destroyed: the panel and its findings stay for the next check.
    connect(pCancel, &QPushButton::clicked, this, &QWidget::hide);
    layout->addWidget(buttons);
    setWidget(content);
    connect(pList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int row = pList->row(item);
        if (row >= 0 && row < findings.size())
            emit findingChosen(findings.at(row));
    });
    // Needs pIntro and pSend to exist already, and fills in their texts while the list is still
    // empty.
    RetranslateUi();
}

void LayoutCheckPanel::setFindings(const QList<LayoutFinding> &found)
{
    findings = found;
    // The old items are deleted first, so rows again match indexes in findings.
    pList->clear();
    for (const LayoutFinding &finding : qAsConst(findings)) {
        auto *item = new QListWidgetItem(finding.text, pList);
        item->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    }
    // Run again so the texts follow from whether the new list is empty.
    RetranslateUi();
}

void LayoutCheckPanel::changeEvent(QEvent *event)
{
    // Only the panel's own texts are set again; the finding lines keep the text they came with.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDockWidget::changeEvent(event);
}

void LayoutCheckPanel::RetranslateUi()
{
    setWindowTitle(tr("Check before sending"));
    // Once everything is mended there is nothing left to send "anyway".
    if (findings.isEmpty()) {
        pIntro->setText(tr("The layout check finds nothing more: the layout is ready to send."));
        pSend->setText(tr("Send"));
    } else {
        pIntro->setText(tr("The layout check found something the instrument may not show as you expect. "
                           "Click a line to see its element."));
        pSend->setText(tr("Send anyway"));
    }
}
