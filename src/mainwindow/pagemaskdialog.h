// The small dialog of "Show on Pages...": one box per page, ticked for the
// pages that show every selected element; what is accepted becomes the page
// mask of each of them.
#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QDialogButtonBox;

class PageMaskDialog : public QDialog
{
    Q_OBJECT

public:
    // Boxes of the pages in mask are ticked.
    explicit PageMaskDialog(unsigned mask, QWidget *parent = nullptr);

    unsigned PageMask() const;
    const QList<QCheckBox *> &pageBoxes() const { return boxes; }
    QDialogButtonBox *buttonBox() const { return pButtons; }

private:
    QList<QCheckBox *> boxes;
    QDialogButtonBox *pButtons = nullptr;
};
