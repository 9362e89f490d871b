// The airspace dialog's planner panel: where home is, which classes and floors
// the pilot leaves out, and the "Fit" button. It holds the pilot's choices; the
// dialog runs the fit on its selection and hands the result back to be told.
#pragma once

#include "airspace/geopoint.h"
#include "planner/airspacefit.h"
#include "planner/homeposition.h"

#include <QGroupBox>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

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

    // Whether the floor limit typed was understood (an empty field is: no limit).
    bool isFloorLimitUnderstood() const { return m_floorUnderstood; }

    // Whether "Fit" can run: a home, a floor limit understood and at least one file.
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
    void onFloorLimitEdited(const QString &text);
    void applyPreset(FitPreset preset);
    void updateFitButton();
    void showFloorLimit();

    QLineEdit *homeEdit = nullptr;
    QListWidget *classList = nullptr;
    QLineEdit *floorLimit = nullptr;
    QLabel *flightLevel = nullptr;   // what the floor field was understood as, or why not
    QPushButton *fitButton = nullptr;
    QLabel *resultLabel = nullptr;

    GeoPoint m_home;
    HomeParseStatus m_homeStatus = HomeParseStatus::Empty;
    FitFilter m_filter;
    bool m_fitEnabled = false;
    bool m_floorUnderstood = true;
};
