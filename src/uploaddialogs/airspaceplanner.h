// The airspace dialog's planner panel: where home is, which classes and floors
// the pilot leaves out, and the "Fit" button. It holds the pilot's choices; the
// dialog runs the fit on its selection and hands the result back to be told.
#pragma once

#include "airspace/geopoint.h"
#include "planner/airspacefit.h"
#include "planner/homeposition.h"

#include <QGroupBox>
#include <QSpinBox>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Metres, and also takes a flight level typed as "FL195".
class FloorLimitSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString &text, int &pos) const override;
    int valueFromText(const QString &text) const override;
};

class AirspacePlanner : public QGroupBox
{
    Q_OBJECT
public:
    explicit AirspacePlanner(QWidget *parent = nullptr);

    // The classes of the opened files, offered in the class list; a class the
    // filter leaves out shows unticked.
    void setClasses(const QStringList &classKeywords);

    FitFilter filter() const;
    // Shows the filter (the presets); classes missing from the files stay in it.
    void setFilter(const FitFilter &filter);

    // The home typed or picked; valid when homeStatus() is Ok.
    HomeParseStatus homeStatus() const { return m_homeStatus; }
    GeoPoint home() const { return m_home; }
    // Writes the home into the line edit (a place picked on the map).
    void setHome(const GeoPoint &home);
    void setHomeText(const QString &text);

    // Whether "Fit" can run: a home and at least one file.
    void setFitEnabled(bool enabled);
    void showFitResult(const FitResult &result);

    // The sentence that says what a fit reached.
    static QString fitResultText(const FitResult &result);
    static QString homeProblemText(HomeParseStatus status);

signals:
    void fitRequested();
    // A new valid home, typed or picked.
    void homeChanged(const GeoPoint &home);

private:
    void onHomeEdited(const QString &text);
    void onClassItemChanged(QListWidgetItem *item);
    void onFloorLimitChanged(int metres);
    void applyPreset(FitPreset preset);
    void updateFitButton();
    void showFloorLimit();

    QLineEdit *homeEdit = nullptr;
    QListWidget *classList = nullptr;
    FloorLimitSpinBox *floorLimit = nullptr;
    QLabel *flightLevel = nullptr;
    QPushButton *fitButton = nullptr;
    QLabel *resultLabel = nullptr;

    GeoPoint m_home;
    HomeParseStatus m_homeStatus = HomeParseStatus::Empty;
    FitFilter m_filter;
    bool m_fitEnabled = false;
};
