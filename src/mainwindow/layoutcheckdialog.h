// What the layout check found, shown before a send: one line per finding; a
// click on one shows its element (or page) in the editor behind; the pilot
// then sends anyway or cancels to mend it.
#pragma once

#include "document/layoutcheck.h"

#include <QDialog>
#include <QList>

class QListWidget;
class QPushButton;

class LayoutCheckDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LayoutCheckDialog(const QList<LayoutFinding> &findings, QWidget *parent = nullptr);

    QListWidget *findingList() const { return pList; }
    QPushButton *sendButton() const { return pSend; }
    QPushButton *cancelButton() const { return pCancel; }

signals:
    // The pilot clicked the finding with this place in the list.
    void findingChosen(const LayoutFinding &finding);

private:
    QList<LayoutFinding> findings;
    QListWidget *pList = nullptr;
    QPushButton *pSend = nullptr;
    QPushButton *pCancel = nullptr;
};
