#include "mainwindow/screenthumb.h"

#include "canvas/screenlayoutprops.h"
#include "editing/layoutdocument.h"
#include "render/elementpainter.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QToolTip>

ScreenThumb::ScreenThumb(LayoutDocument *document, int iPage, QWidget *parent)
    : QWidget(parent), pDocument(document), iPage(iPage)
{
    resize(50, 66);
    // Straight from the document: the page's canvas may not have been made yet.
    if (pDocument)
        connect(pDocument, &LayoutDocument::UpdateLayout, this, &ScreenThumb::RefreshThumb);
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

void ScreenThumb::RefreshThumb(int iUpdatedPage)
{
    if (iUpdatedPage == iPage)
        update();
}

void ScreenThumb::paintPicture(QPainter *painter, const QRect &target) const
{
    if (!pDocument || target.isEmpty())
        return;
    // The page drawn at the thumbnail's own zoom: thin lines stay the cheap
    // one-pixel kind, where a scaled copy of the canvas would stroke them all.
    const float z = qMin(float(target.width() - 2) / 240.0f, float(target.height() - 2) / 320.0f);
    painter->save();
    painter->setClipRect(target);
    painter->fillRect(target, PageBackground);
    painter->translate(target.topLeft());
    paintPage(painter, pDocument->elementList, iPage, z, PageView::Thumbnail, true, pDocument->SelectionMarks());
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
    const QRect picture(1, 1, width() - 2, height() - 2);
    paintPicture(&painter, picture);
    if (PageDisabled()) {
        // A page the instrument skips looks greyed out, as a disabled control does.
        QColor veil = palette().color(QPalette::Disabled, QPalette::Mid);
        veil.setAlpha(140);
        painter.fillRect(picture, veil);
    }
    if (bIsCurrent) {
        QPen pen(palette().color(QPalette::Active, QPalette::Highlight));
        pen.setWidth(2);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(1, 1, width() - 2, height() - 2));
    }
}

void ScreenThumb::SetCurrent(bool bCurrent)
{
    if (bCurrent == bIsCurrent)
        return;
    bIsCurrent = bCurrent;
    update();
}

QString ScreenThumb::ToolTipText() const
{
    const QString name = PageName();
    QString text = name.isEmpty() ? tr("Page %1").arg(iPage) : tr("Page %1: %2").arg(iPage).arg(name);
    text = QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped());
    QStringList triggers;
    const QStringList names = ScreenLayoutProps::TriggerNames();
    for (int bit = 0; bit < names.size(); ++bit)
        if (PageTrigger() & (1 << bit))
            triggers.append(names.at(bit).toHtmlEscaped());
    if (!triggers.isEmpty())
        text += QStringLiteral("<br>") + tr("Triggers: %1").arg(triggers.join(QStringLiteral(", ")));
    if (PageDisabled())
        text += QStringLiteral("<br>") + tr("Disabled: the instrument skips this page").toHtmlEscaped();
    return text;
}

bool ScreenThumb::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        // Made when asked, so that it always tells the page as it is now.
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), ToolTipText(), this);
        return true;
    }
    return QWidget::event(event);
}

void ScreenThumb::contextMenuEvent(QContextMenuEvent *event)
{
    emit SelectPage(iPage);
    emit PageMenuRequested(iPage, event->globalPos());
}

void ScreenThumb::mousePressEvent(QMouseEvent *)
{
    emit SelectPage(iPage);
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
    // An unnamed page is offered a name; only OK gives it to the page.
    const QString strOffered =
        attributes->strPageName.isEmpty() ? QStringLiteral("Page %1").arg(iPage) : attributes->strPageName;

    QPointer<ScreenThumb> self(this);
    QPointer<ScreenLayoutProps> dialog = new ScreenLayoutProps(this);
    dialog->SetPageValues(strOffered, attributes->iTrigger, attributes->iDisabled);
    const bool bAccepted = dialog->exec() == QDialog::Accepted;
    // The window may have closed while the dialog ran, taking us with it.
    if (!self)
        return false;
    if (bAccepted && dialog) {
        // Through the document: an edit of the page is undoable and marks the
        // layout modified; accepting the offered name of an unnamed page counts too.
        pDocument->SetPageAttributes(iPage, dialog->PageName(), dialog->PageTriggers(), dialog->PageDisabled());
        emit NewTrigger(iPage, attributes->iTrigger);
    }
    delete dialog;
    return bAccepted;
}
