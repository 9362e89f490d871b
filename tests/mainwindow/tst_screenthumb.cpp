// Page thumbnails: the scaled picture of the page, repainting for their own
// page, selecting on any button, and the page attributes edited through the
// page properties dialog.
#include "document/kxelement.h"
#include "canvas/screenlayoutprops.h"
#include "editing/layoutdocument.h"
#include "mainwindow/screenthumb.h"
#include "paintcounter.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// A document with the thumbnail of one page, wired as the main window wires it.
struct ThumbFixture {
    LayoutDocument doc;
    ScreenThumb thumb;

    explicit ThumbFixture(int iPage)
        : thumb(&doc, iPage, nullptr)
    {
        doc.SetZoom(2.0f);
        thumb.resize(48, 64);
        QObject::connect(&thumb, &ScreenThumb::NewTrigger, &doc, &LayoutDocument::VerifyTriggers);
    }
};

// Answers the page properties dialog once it runs modally: the action sees it,
// then it is accepted or rejected.
void answerDialog(std::function<void(ScreenLayoutProps *)> action, bool bAccept, bool *pbSeen)
{
    QTimer::singleShot(0, [=] {
        auto *dialog = qobject_cast<ScreenLayoutProps *>(QApplication::activeModalWidget());
        *pbSeen = dialog != nullptr;
        if (!dialog)
            return;
        action(dialog);
        if (bAccept)
            QTest::mouseClick(dialog->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        else
            QTest::mouseClick(dialog->buttonBox()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
}

int bluishPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.blue() > c.red() + 40;
        }
    return n;
}

} // namespace

class TestScreenThumb : public QObject
{
    Q_OBJECT

private slots:
    void anyButtonSelectsThePage_data();
    void anyButtonSelectsThePage();
    void showsItsOwnPage();
    void repaintsOnlyForItsOwnPage();
    void doubleClickOffersANameThatCancelLeaves();
    void acceptedTriggersAreExclusive();
};

void TestScreenThumb::anyButtonSelectsThePage_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestScreenThumb::anyButtonSelectsThePage()
{
    QFETCH(int, button);
    ThumbFixture f(5);
    QSignalSpy selected(&f.thumb, &ScreenThumb::SelectPage);
    QTest::mousePress(&f.thumb, Qt::MouseButton(button), Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 5);
}

void TestScreenThumb::showsItsOwnPage()
{
    ThumbFixture f(3);
    Kxelement *e = f.doc.elementList.at(f.doc.NewElement(MapView));
    e->SetScreens(1u << 3);
    e->SetSizeUnchecked(200, 300);
    e->Refit();
    f.doc.SetSelectionMark(e, 2);   // solid blue-grey: easy to see even scaled down

    // The thumbnail of page 3 shows the element; the one of page 2 does not.
    f.doc.RefreshPages(1u << 3);
    const QImage image = f.thumb.picture();
    QCOMPARE(image.height(), 62);   // thumbnail height less the margins
    QVERIFY(bluishPixels(image) > image.width() * image.height() / 3);
    ScreenThumb other(&f.doc, 2, nullptr);
    other.resize(48, 64);
    QCOMPARE(bluishPixels(other.picture()), 0);

    // Off the page, the element no longer shows.
    e->SetScreens(1u << 4);
    f.doc.RefreshPages(1u << 3);
    QCOMPARE(bluishPixels(f.thumb.picture()), 0);
    // And what the widget puts on the screen is that picture, inside its margin.
    e->SetScreens(1u << 3);
    const QImage shown = f.thumb.grab().toImage().copy(1, 1, 46, 62);
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), f.thumb.picture());
}

// The thumbnail follows the document itself: no canvas of its page need exist.
void TestScreenThumb::repaintsOnlyForItsOwnPage()
{
    ThumbFixture f(5);
    f.thumb.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.thumb));
    QCoreApplication::processEvents();
    PaintCounter paints(&f.thumb);
    f.doc.RefreshPages(AllPagesMask & ~(1u << 5));
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);
    f.doc.RefreshPages(1u << 5);
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 1);
}

void TestScreenThumb::doubleClickOffersANameThatCancelLeaves()
{
    ThumbFixture f(4);
    f.doc.page(4).iTrigger = 0x8;
    QSignalSpy triggers(&f.thumb, &ScreenThumb::NewTrigger);
    bool bSeen = false;
    QString shownName;
    bool bTurnpointShown = false;
    answerDialog([&](ScreenLayoutProps *dialog) {
        shownName = dialog->nameEdit()->text();
        bTurnpointShown = dialog->triggerBoxes().at(3)->isChecked();
        dialog->nameEdit()->setText(QStringLiteral("Not taken"));
    }, false, &bSeen);
    QTest::mouseDClick(&f.thumb, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(bSeen);
    QCOMPARE(shownName, QStringLiteral("Page 4"));
    QVERIFY(bTurnpointShown);
    // Cancelled, the page stays as it was: unnamed.
    QCOMPARE(f.doc.page(4).strPageName, QString());
    QCOMPARE(f.doc.page(4).iTrigger, 0x8);
    QCOMPARE(triggers.count(), 0);
    QVERIFY(!QApplication::activeModalWidget());

    // A named page keeps its name.
    f.doc.page(4).strPageName = QStringLiteral("Glide");
    answerDialog([&](ScreenLayoutProps *dialog) { shownName = dialog->nameEdit()->text(); }, false, &bSeen);
    QTest::mouseDClick(&f.thumb, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(shownName, QStringLiteral("Glide"));
}

void TestScreenThumb::acceptedTriggersAreExclusive()
{
    ThumbFixture f(2);
    f.doc.page(7).iTrigger = 0x2;
    f.doc.page(9).iTrigger = 0x24;
    QSignalSpy triggers(&f.thumb, &ScreenThumb::NewTrigger);
    bool bSeen = false;
    answerDialog([](ScreenLayoutProps *dialog) {
        dialog->nameEdit()->setText(QStringLiteral("Thermal"));
        dialog->triggerBoxes().at(0)->setChecked(true);   // "Airspace warning"
        dialog->triggerBoxes().at(1)->setChecked(true);   // "Entering thermal"
        dialog->enabledGroup()->setChecked(false);
    }, true, &bSeen);
    QTest::mouseDClick(&f.thumb, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(bSeen);
    QCOMPARE(triggers.count(), 1);
    QCOMPARE(triggers.at(0).at(0).toInt(), 2);
    QCOMPARE(triggers.at(0).at(1).toInt(), 0x3);
    QCOMPARE(f.doc.page(2).strPageName, QStringLiteral("Thermal"));
    QCOMPARE(f.doc.page(2).iTrigger, 0x3);
    QCOMPARE(f.doc.page(2).iDisabled, 1);
    QCOMPARE(f.doc.page(7).iTrigger, 0);
    QCOMPARE(f.doc.page(9).iTrigger, 0x24);
}

QTEST_MAIN(TestScreenThumb)
#include "tst_screenthumb.moc"
