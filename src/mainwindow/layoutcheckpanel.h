// What the layout check found, shown before a send in a panel beside the
// page, not over it: a click on a finding selects its element (or shows its
// page) where the pilot can see it and mend it; the panel follows the edits,
// and the pilot then sends anyway or closes it.
#pragma once

#include "document/layoutcheck.h"

#include <QDockWidget>
#include <QList>

class QLabel;
class QListWidget;
class QPushButton;

class LayoutCheckPanel : public QDockWidget
{
    Q_OBJECT

public:
    explicit LayoutCheckPanel(QWidget *parent = nullptr);

    // Shows these findings in place of the ones before.
    void setFindings(const QList<LayoutFinding> &findings);
    const QList<LayoutFinding> &shownFindings() const { return findings; }

    QListWidget *findingList() const { return pList; }
    QPushButton *sendButton() const { return pSend; }
    QPushButton *cancelButton() const { return pCancel; }

signals:
    // The pilot clicked this finding.
    void findingChosen(const LayoutFinding &finding);
    void sendRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void RetranslateUi();

    QList<LayoutFinding> findings;
    QLabel *pIntro = nullptr;
    QListWidget *pList = nullptr;
    QPushButton *pSend = nullptr;
    QPushButton *pCancel = nullptr;
};
