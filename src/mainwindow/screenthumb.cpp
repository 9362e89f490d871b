#include "mainwindow/screenthumb.h"

#include "canvas/screenlayout.h"
#include "canvas/screenlayoutprops.h"
#include "editing/layoutdocument.h"
#include "render/elementpainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

ScreenThumb::ScreenThumb(LayoutDocument *document, ScreenLayout *page, int iPage, QWidget *parent)
    : QWidget(parent), pDocument(document), pPage(page), iPage(iPage)
{
    resize(50, 66);
}

PageAttributes *ScreenThumb::Attributes() const
{
    if (!pDocument || iPage < 0 || iPage >= PageCount)
        return nullptr;
    return &pDocument->page(iPage);
}

QString ScreenThumb::PageName() const
{
    const PageAttributes *attributes = Attributes();
    return attributes ? attributes->strPageName : QString();
}

int ScreenThumb::PageTrigger() const
{
    const PageAttributes *attributes = Attributes();
    return attributes ? attributes->iTrigger : 0;
}

int ScreenThumb::PageDisabled() const
{
    const PageAttributes *attributes = Attributes();
    return attributes ? attributes->iDisabled : 0;
}

void ScreenThumb::RefreshThumb(int)
{
    // Always its own page, whatever the argument says.
    update();
}

void ScreenThumb::paintPicture(QPainter *painter, const QRect &target) const
{
    if (!pDocument || target.isEmpty())
        return;
    // The canvas's picture, scaled to the target as a whole.
    const float z = pDocument->Zoom();
    const QSizeF canvas(double(int(z * 240 + 2)), double(int(z * 320 + 2)));
    painter->save();
    painter->setClipRect(target);
    painter->fillRect(target, PageBackground);
    painter->translate(target.topLeft());
    painter->scale(target.width() / canvas.width(), target.height() / canvas.height());
    paintPage(painter, pDocument->elementList, iPage, z, true);
    painter->restore();
}

QImage ScreenThumb::picture() const
{
    QImage image(qMax(1, width() - 2), qMax(1, height() - 2), QImage::Format_RGB32);
    QPainter painter(&image);
    paintPicture(&painter, image.rect());
    return image;
}

void ScreenThumb::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPicture(&painter, QRect(1, 1, width() - 2, height() - 2));
}

void ScreenThumb::mousePressEvent(QMouseEvent *)
{
    emit SelectPage(pPage);
}

void ScreenThumb::mouseDoubleClickEvent(QMouseEvent *)
{
    EditProperties();
}

bool ScreenThumb::EditProperties()
{
    PageAttributes *attributes = Attributes();
    if (!attributes)
        return false;
    // The name given here stays even when the dialog is cancelled.
    const QString strNameBefore = attributes->strPageName;
    if (attributes->strPageName.isEmpty())
        attributes->strPageName = QStringLiteral("Page %1").arg(iPage);

    QPointer<ScreenThumb> self(this);
    QPointer<ScreenLayoutProps> dialog = new ScreenLayoutProps(this);
    dialog->SetPageValues(attributes->strPageName, attributes->iTrigger, attributes->iDisabled);
    const bool bAccepted = dialog->exec() == QDialog::Accepted;
    // The window may have closed while the dialog ran, taking us with it.
    if (!self)
        return false;
    if (bAccepted && dialog) {
        // Through the document: an edit of the page is undoable and marks the
        // layout modified. Measured against the page as it was before the dialog,
        // so that accepting the offered name of an unnamed page counts too.
        attributes->strPageName = strNameBefore;
        pDocument->SetPageAttributes(iPage, dialog->PageName(), dialog->PageTriggers(), dialog->PageDisabled());
        emit NewTrigger(iPage, attributes->iTrigger);
    }
    delete dialog;
    return bAccepted;
}
