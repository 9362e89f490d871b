// The page properties dialog: values in, values out, the "Enabled" group.
#include "canvas/screenlayoutprops.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtTest>

// Each slot builds its own dialog on the stack, so no check, text or mask carries over from one
// test to the next.
class TestScreenLayoutProps : public QObject
{
    Q_OBJECT

private slots:
    void looksAsPilotsKnowIt();
    void triggerBoxesFollowTheMask_data();
    void triggerBoxesFollowTheMask();
    void uncheckingEnabledKeepsTriggers();
    void emptyNameStaysEmpty();
};

void TestScreenLayoutProps::looksAsPilotsKnowIt()
{
    ScreenLayoutProps dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Page properties"));
    QCOMPARE(dialog.enabledGroup()->title(), QStringLiteral("Enabled"));
    QVERIFY(dialog.enabledGroup()->isCheckable());
    QStringList texts;
    // triggerBoxes() comes back in bit order, where box i stands for bit 1 << i of the trigger
    // mask; the mask rows below depend on this order.
    for (QCheckBox *box : dialog.triggerBoxes()) {
        QCOMPARE(box->parentWidget(), dialog.enabledGroup());
        texts << box->text();
    }
    QCOMPARE(texts, (QStringList{"Airspace warning", "Entering thermal", "Transition (leaving thermal)",
                                 "Arriving at turnpoint", "Start opened", "Power up"}));
}

void TestScreenLayoutProps::triggerBoxesFollowTheMask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("disabled");
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<int>("readBack");
    // 0x14 is binary 010100, which sets bits 2 and 4, so only the third and fifth boxes show
    // checked, and reading the boxes back gives 0x14 again.
    QTest::newRow("transition and start") << 0x14 << 0 << QList<bool>{false, false, true, false, true, false} << 0x14;
    // Disabling the page only unchecks the group, and the six boxes still show every bit of 0x3F.
    QTest::newRow("all six, page disabled") << 0x3F << 1 << QList<bool>{true, true, true, true, true, true} << 0x3F;
    QTest::newRow("none") << 0 << 0 << QList<bool>{false, false, false, false, false, false} << 0;
    // 0x7C1 sets bit 0 and bits 6 to 10; with only six boxes, bit 0 alone survives, so
    // PageTriggers returns 0x1.
    QTest::newRow("bits above the six are dropped") << 0x7C1 << 0 << QList<bool>{true, false, false, false, false, false} << 0x1;
}

void TestScreenLayoutProps::triggerBoxesFollowTheMask()
{
    QFETCH(int, mask);
    QFETCH(int, disabled);
    QFETCH(QList<bool>, checked);
    QFETCH(int, readBack);
    ScreenLayoutProps dialog;
    dialog.SetPageValues(QStringLiteral("Thermal"), mask, disabled);
    QList<bool> shown;
    for (QCheckBox *box : dialog.triggerBoxes())
        shown << box->isChecked();
    QCOMPARE(shown, checked);
    // The group is checked exactly when the disabled flag is 0.
    QCOMPARE(dialog.enabledGroup()->isChecked(), disabled == 0);
    QCOMPARE(dialog.nameEdit()->text(), QStringLiteral("Thermal"));
    QCOMPARE(dialog.PageTriggers(), readBack);
    QCOMPARE(dialog.PageDisabled(), disabled);
    QCOMPARE(dialog.PageName(), QStringLiteral("Thermal"));
}

void TestScreenLayoutProps::uncheckingEnabledKeepsTriggers()
{
    ScreenLayoutProps dialog;
    dialog.SetPageValues(QStringLiteral("Final glide"), 0x14, 0);
    // The clicks below are real mouse events, which need a shown, exposed window to land on.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The group's own check box sits in its title; a click there unchecks it.
    QGroupBox *group = dialog.enabledGroup();
    // The style option describes a checked, checkable group with this title, so subControlRect
    // returns where this style draws the title check box instead of a guessed offset.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.subControls = QStyle::SC_GroupBoxCheckBox;
    option.text = group->title();
    option.state |= QStyle::State_On;
    option.features = QStyleOptionFrame::None;
    const QRect box = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, group);
    QTest::mouseClick(group, Qt::LeftButton, Qt::NoModifier, box.center());
    QVERIFY(!group->isChecked());
    // Unchecked, the triggers cannot be changed, but they keep their states.
    QVERIFY(!dialog.triggerBoxes().at(2)->isEnabled());
    // Accepting with Ok must report the page disabled while the mask stays 0x14, because the
    // disabled boxes keep their checked state.
    QTest::mouseClick(dialog.buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.PageDisabled(), 1);
    QCOMPARE(dialog.PageTriggers(), 0x14);
}

void TestScreenLayoutProps::emptyNameStaysEmpty()
{
    ScreenLayoutProps dialog;
    dialog.SetPageValues(QStringLiteral("Cruise"), 0, 0);
    // Clearing the edit after SetPageValues shows that PageName reads the edit's current text, not
    // the name passed in.
    dialog.nameEdit()->clear();
    QCOMPARE(dialog.PageName(), QString());
}

// QTEST_MAIN builds a QApplication, which the widgets need.
QTEST_MAIN(TestScreenLayoutProps)
#include "tst_screenlayoutprops.moc"
