// The planner's floor limit field as the pilot types into it: metres, feet and
// flight levels are understood and shown back converted beside the field;
// anything else is refused where it is typed and Fit waits for a limit it
// understands.
#include "planner/plannerinput.h"
#include "uploaddialogs/airspaceplanner.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <limits>

class TestFloorLimitField : public QObject
{
    Q_OBJECT
private slots:
    void typedLimits_data();
    void typedLimits();
    void presetsWriteWhatReadsBack_data();
    void presetsWriteWhatReadsBack();
};

void TestFloorLimitField::typedLimits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("bUnderstood");
    QTest::addColumn<double>("metres");    // the filter's limit afterwards
    QTest::addColumn<QString>("shown");    // beside the field
    const double none = std::numeric_limits<double>::infinity();
    QTest::newRow("feet") << "10000 ft" << true << 3048.0 << "= 3048 m, FL 100";
    QTest::newRow("flight level with a blank") << "FL 95" << true << 95 * 30.48 << "= 2896 m, FL 95";
    QTest::newRow("flight level") << "FL95" << true << 95 * 30.48 << "= 2896 m, FL 95";
    QTest::newRow("metres") << "3000 m" << true << 3000.0 << "= 3000 m, FL 98";
    QTest::newRow("a bare number: metres") << "3000" << true << 3000.0 << "= 3000 m, FL 98";
    QTest::newRow("empty: no limit") << "" << true << none << "";
    // Refused: Fit waits, whatever limit the filter last understood along the way.
    QTest::newRow("furlongs") << "3 furlongs" << false << 0.0 << "";
    QTest::newRow("flight level in feet") << "FL95 ft" << false << 0.0 << "";
    QTest::newRow("negative") << "-100" << false << 0.0 << "";
}

void TestFloorLimitField::typedLimits()
{
    QFETCH(QString, typed);
    QFETCH(bool, bUnderstood);
    QFETCH(double, metres);
    QFETCH(QString, shown);
    AirspacePlanner planner;
    planner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&planner));
    planner.setClasses({"R", "D"});
    planner.setFitEnabled(true);
    planner.setHomeText("45.9 6.1");
    auto *field = planner.findChild<QLineEdit *>("plannerFloorLimit");
    auto *understood = planner.findChild<QLabel *>("plannerFlightLevel");
    auto *fit = planner.findChild<QPushButton *>("plannerFit");
    QVERIFY(field && understood && fit);
    QVERIFY(fit->isEnabled());
    const QColor normalInk = understood->palette().color(QPalette::WindowText);

    field->setFocus();
    QTest::keyClicks(field, "FL50");
    QCOMPARE(planner.filter().maxFloorMetres, 50 * 30.48);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), typed);   // as typed: nothing is rewritten under the pilot's fingers
    QCOMPARE(planner.isFloorLimitUnderstood(), bUnderstood);
    QCOMPARE(fit->isEnabled(), bUnderstood);
    if (bUnderstood) {
        QCOMPARE(planner.filter().maxFloorMetres, metres);
        QCOMPARE(understood->text(), shown);
        QCOMPARE(understood->palette().color(QPalette::WindowText), normalInk);
        QSignalSpy fits(&planner, &AirspacePlanner::fitRequested);
        QTest::mouseClick(fit, Qt::LeftButton);
        QCOMPARE(fits.count(), 1);
        return;
    }
    // Told beside the field, in another colour than what is understood.
    QVERIFY(understood->isVisible());
    QVERIFY(!understood->text().isEmpty());
    QVERIFY(understood->palette().color(QPalette::WindowText) != normalInk);
    QSignalSpy fits(&planner, &AirspacePlanner::fitRequested);
    QTest::mouseClick(fit, Qt::LeftButton);
    auto *home = planner.findChild<QLineEdit *>("plannerHome");
    home->setFocus();
    QTest::keyClick(home, Qt::Key_Return);
    QCOMPARE(fits.count(), 0);
    // Mended, it is understood again.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "9000 ft");
    QVERIFY(planner.isFloorLimitUnderstood());
    QCOMPARE(understood->palette().color(QPalette::WindowText), normalInk);
    QVERIFY(fit->isEnabled());
}

void TestFloorLimitField::presetsWriteWhatReadsBack_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("text");
    QTest::newRow("glider: FL 195") << int(FitPreset::Glider) << "FL195";
    QTest::newRow("paraglider: 3500 m") << int(FitPreset::Paraglider) << "3500 m";
    QTest::newRow("everything: no limit") << int(FitPreset::Everything) << "";
}

void TestFloorLimitField::presetsWriteWhatReadsBack()
{
    QFETCH(int, preset);
    QFETCH(QString, text);
    AirspacePlanner planner;
    auto *field = planner.findChild<QLineEdit *>("plannerFloorLimit");
    // Start from a refused text: a preset replaces it with a limit understood.
    field->setText("high");
    QVERIFY(!planner.isFloorLimitUnderstood());
    const FitFilter filter = fitFilterPreset(FitPreset(preset));
    planner.setFilter(filter);
    QCOMPARE(field->text(), text);
    QVERIFY(planner.isFloorLimitUnderstood());
    // The field's text holds the preset's limit to the last bit.
    if (std::isfinite(filter.maxFloorMetres))
        QCOMPARE(parseFloorLimitText(field->text()).metres, filter.maxFloorMetres);
    QVERIFY(planner.filter() == filter);
}

QTEST_MAIN(TestFloorLimitField)
#include "tst_floorlimitfield.moc"
