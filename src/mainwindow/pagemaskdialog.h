// The small dialog of "Show on Pages...": one box per page, ticked for the
// pages that show every selected element, half ticked for the pages that show
// some of them. What is accepted puts the elements on the ticked pages, takes
// them off the empty ones, and leaves a half-ticked page as it was for each.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QDialogButtonBox;

class PageMaskDialog : public QDialog
{
    Q_OBJECT

public:
    // allMask: pages every selected element is on; anyMask: pages some are on.
    // pageNames: the pages' names in page order, shown beside their numbers.
    PageMaskDialog(unsigned allMask, unsigned anyMask, const QStringList &pageNames, QWidget *parent = nullptr);

    // The new page mask of an element that had oldMask.
    unsigned PageMaskFor(unsigned oldMask) const;
    const QList<QCheckBox *> &pageBoxes() const { return boxes; }
    QDialogButtonBox *buttonBox() const { return pButtons; }

private:
    QList<QCheckBox *> boxes;
    QDialogButtonBox *pButtons = nullptr;
};
