/*
 * Builds the planner's group box: home field, class list, floor-limit field with its metres and
 * flight-level echo, preset buttons, Fit button and a result line. m_filter holds the current
 * FitFilter. Edits to the classes and the floor limit change it in place, while presets and
 * setFilter replace it and rewrite the widgets with their signals blocked, so those writes do not
 * run back into the edit handlers. Fit is enabled only when the owner allows it, the home parses
 * and the floor text is understood, and updateFitButton recomputes this after each of those
 * changes. A parsed home is emitted as homeChanged; Fit or Return emits fitRequested, and the
 * owner reports back through showFitResult.
 */
#include "uploaddialogs/airspaceplanner.h"

#include "planner/plannerinput.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// Each item's data under this role is the raw class keyword, which may be empty while the label
// reads "(none)".
constexpr int ClassKeywordRole = Qt::UserRole + 1;
// One flight level is 100 feet; used only for the echo, so 3500 m / 30.48 = 114.8 shows as FL 115.
constexpr double MetresPerFlightLevel = 30.48;

} // namespace

AirspacePlanner::AirspacePlanner(QWidget *parent)
    : QGroupBox(tr("Fit to the instrument's memory"), parent)
{
    setObjectName(QStringLiteral("airspacePlanner"));

    homeEdit = new QLineEdit(this);
    homeEdit->setObjectName(QStringLiteral("plannerHome"));
    homeEdit->setPlaceholderText(tr("45.9 6.1, 45°54'N 6°07'E or N45 54.0 E006 07.0; or right-click the map"));
    homeEdit->setClearButtonEnabled(true);

    // A line edit rather than a spin box: pilots give this limit in feet or as a
    // flight level as often as in metres, and the filter keeps it exactly.
    floorLimit = new QLineEdit(this);
    floorLimit->setObjectName(QStringLiteral("plannerFloorLimit"));
    floorLimit->setPlaceholderText(tr("No limit"));
    floorLimit->setClearButtonEnabled(true);
    // Wide enough for a five-digit value in feet, plus a fixed margin.
    floorLimit->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000 feet")) + 40);
    floorLimit->setToolTip(tr("Airspace whose floor lies above this is left out. Type metres (3000 or 3000 m), "
                              "feet (10000 ft) or a flight level (FL95); leave it empty for no limit."));
    flightLevel = new QLabel(this);
    flightLevel->setObjectName(QStringLiteral("plannerFlightLevel"));
    flightLevel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *floorRow = new QHBoxLayout;
    floorRow->addWidget(floorLimit);
    floorRow->addWidget(flightLevel, 1);

    classList = new QListWidget(this);
    classList->setObjectName(QStringLiteral("plannerClasses"));
    // The classes side by side in rows: a file seldom has more than a dozen.
    classList->setFlow(QListView::LeftToRight);
    classList->setWrapping(true);
    classList->setResizeMode(QListView::Adjust);
    classList->setSpacing(1);
    classList->setToolTip(tr("Unticked classes are left out"));
    classList->setMaximumHeight(3 * fontMetrics().height() + 16);
    classList->setMinimumHeight(2 * fontMetrics().height() + 12);

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(tr("Home:"), homeEdit);
    form->addRow(tr("Classes kept:"), classList);
    form->addRow(tr("Leave out floors above:"), floorRow);

    auto *glider = new QPushButton(tr("Glider"), this);
    glider->setObjectName(QStringLiteral("plannerGlider"));
    glider->setToolTip(tr("Every class; floors above FL 195 out"));
    auto *paraglider = new QPushButton(tr("Paraglider"), this);
    paraglider->setObjectName(QStringLiteral("plannerParaglider"));
    paraglider->setToolTip(tr("Classes E, F, G and W out; floors above 3500 m out"));
    auto *everything = new QPushButton(tr("No filter"), this);
    everything->setObjectName(QStringLiteral("plannerNoFilter"));
    fitButton = new QPushButton(tr("Fit"), this);
    fitButton->setObjectName(QStringLiteral("plannerFit"));
    fitButton->setToolTip(tr("Tick the airspaces nearest to home first, as many as the instrument holds"));
    // Not auto-default, so that Return in a field does not press one of these in a surrounding
    // dialog; Return in the home field is handled on its own below.
    for (QPushButton *b : {glider, paraglider, everything, fitButton})
        b->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(tr("Presets:"), this));
    buttons->addWidget(glider);
    buttons->addWidget(paraglider);
    buttons->addWidget(everything);
    buttons->addStretch(1);
    buttons->addWidget(fitButton);

    resultLabel = new QLabel(this);
    resultLabel->setObjectName(QStringLiteral("plannerResult"));
    resultLabel->setWordWrap(true);
    resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for two lines at all times, so that the panel does not jump as the text changes.
    resultLabel->setMinimumHeight(2 * fontMetrics().lineSpacing());
    resultLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addLayout(buttons);
    box->addWidget(resultLabel);

    // Tab follows the form from top to bottom.
    setTabOrder(homeEdit, classList);
    setTabOrder(classList, floorLimit);
    setTabOrder(floorLimit, glider);
    connect(homeEdit, &QLineEdit::textChanged, this, &AirspacePlanner::onHomeEdited);
    // Return after typing home fits at once (as the Fit button would).
    connect(homeEdit, &QLineEdit::returnPressed, this, [this] {
        // The same conditions as the button's, so Return cannot fit with an unparsed home or floor
        // limit.
        if (fitButton->isEnabled())
            emit fitRequested();
    });
    connect(classList, &QListWidget::itemChanged, this, &AirspacePlanner::onClassItemChanged);
    connect(floorLimit, &QLineEdit::textChanged, this, &AirspacePlanner::onFloorLimitEdited);
    connect(glider, &QPushButton::clicked, this, [this] { applyPreset(FitPreset::Glider); });
    connect(paraglider, &QPushButton::clicked, this, [this] { applyPreset(FitPreset::Paraglider); });
    connect(everything, &QPushButton::clicked, this, [this] { applyPreset(FitPreset::Everything); });
    connect(fitButton, &QPushButton::clicked, this, &AirspacePlanner::fitRequested);
    // Runs both handlers once so the result line, the echo and the Fit button match the fields'
    // starting text.
    onHomeEdited(homeEdit->text());
    showFloorLimit();
}

void AirspacePlanner::setClasses(const QStringList &classKeywords)
{
    // Blocked while rebuilding, since setting check states would otherwise run onClassItemChanged
    // and rewrite m_filter for each new item.
    QSignalBlocker block(classList);
    classList->clear();
    for (const QString &keyword : classKeywords) {
        auto *item = new QListWidgetItem(keyword.isEmpty() ? tr("(none)") : keyword, classList);
        item->setData(ClassKeywordRole, keyword);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // A class is ticked unless the filter already excludes it, so the choices made before a
        // reload are kept.
        item->setCheckState(m_filter.excludedClasses.contains(keyword) ? Qt::Unchecked : Qt::Checked);
    }
}

FitFilter AirspacePlanner::filter() const
{
    return m_filter;
}

void AirspacePlanner::setFilter(const FitFilter &filter)
{
    m_filter = filter;
    {
        QSignalBlocker block(classList);
        for (int i = 0; i < classList->count(); ++i) {
            QListWidgetItem *item = classList->item(i);
            const bool excluded = m_filter.excludedClasses.contains(item->data(ClassKeywordRole).toString());
            item->setCheckState(excluded ? Qt::Unchecked : Qt::Checked);
        }
    }
    // Blocked so that setText does not run onFloorLimitEdited; the limit is taken as understood
    // directly below, and an infinite limit is written as an empty field.
    QSignalBlocker block(floorLimit);
    // Written so that it reads back as the same limit (FL 195 is 5943.6 m).
    floorLimit->setText(std::isfinite(filter.maxFloorMetres) ? floorLimitTextOf(filter.maxFloorMetres) : QString());
    m_floorUnderstood = true;
    showFloorLimit();
    updateFitButton();
}

void AirspacePlanner::applyPreset(FitPreset preset)
{
    setFilter(fitFilterPreset(preset));
}

void AirspacePlanner::onClassItemChanged(QListWidgetItem *item)
{
    const QString keyword = item->data(ClassKeywordRole).toString();
    // Ticking removes the keyword from the exclusions and unticking adds it; only the set changes,
    // and the Fit button is untouched.
    if (item->checkState() == Qt::Checked)
        m_filter.excludedClasses.remove(keyword);
    else
        m_filter.excludedClasses.insert(keyword);
}

void AirspacePlanner::onFloorLimitEdited(const QString &text)
{
    // An empty field means no limit, stored as infinity, which setFilter and showFloorLimit both
    // test with isfinite.
    if (text.trimmed().isEmpty()) {
        m_floorUnderstood = true;
        m_filter.maxFloorMetres = std::numeric_limits<double>::infinity();
    } else {
        const FloorLimitText limit = parseFloorLimitText(text);
        // An unparsed text disables Fit through updateFitButton and leaves maxFloorMetres as it
        // was.
        m_floorUnderstood = limit.bOk;
        // Until it is understood, Fit waits and the filter keeps the last limit understood.
        if (limit.bOk)
            m_filter.maxFloorMetres = limit.metres;
    }
    showFloorLimit();
    updateFitButton();
}

void AirspacePlanner::showFloorLimit()
{
    QPalette shown = palette();
    if (!m_floorUnderstood) {
        // Refused where the pilot looks, in a colour that reads on light and dark themes alike.
        shown.setColor(QPalette::WindowText, QColor(220, 40, 40));
        flightLevel->setText(tr("Not understood"));
        flightLevel->setToolTip(tr("Type metres (3000 or 3000 m), feet (10000 ft) or a flight level (FL95); "
                                   "leave it empty for no limit."));
    } else if (std::isfinite(m_filter.maxFloorMetres) && !floorLimit->text().trimmed().isEmpty()) {
        flightLevel->setText(tr("= %1 m, FL %2")
                                 .arg(std::llround(m_filter.maxFloorMetres))
                                 .arg(std::llround(m_filter.maxFloorMetres / MetresPerFlightLevel)));
    } else {
        flightLevel->clear();
    }
    // The help tooltip is set only while the text is refused and is cleared again once it is
    // understood.
    if (m_floorUnderstood)
        flightLevel->setToolTip(QString());
    flightLevel->setPalette(shown);
    // The field's own text too, where the pilot is typing.
    QPalette typed = floorLimit->palette();
    // The field's text turns the warning colour while refused and returns to the box's own text
    // colour otherwise.
    typed.setColor(QPalette::Text, m_floorUnderstood ? palette().color(QPalette::Text) : shown.color(QPalette::WindowText));
    floorLimit->setPalette(typed);
}

void AirspacePlanner::setHome(const GeoPoint &home)
{
    // Goes through the edit, so onHomeEdited parses the formatted text, updates Fit and emits
    // homeChanged.
    homeEdit->setText(formatHomePosition(home));
}

void AirspacePlanner::setHomeText(const QString &text)
{
    homeEdit->setText(text);
}

void AirspacePlanner::onHomeEdited(const QString &text)
{
    const HomeParseResult parsed = parseHomePosition(text);
    m_homeStatus = parsed.status;
    updateFitButton();
    // A home that fails to parse leaves m_home at the last good value and explains the problem in
    // the result line.
    if (parsed.status != HomeParseStatus::Ok) {
        resultLabel->setText(homeProblemText(parsed.status));
        return;
    }
    resultLabel->setText(tr("Press Fit to tick the airspaces nearest to home, as many as the instrument holds."));
    m_home = parsed.position;
    emit homeChanged(m_home);
}

void AirspacePlanner::setFitEnabled(bool enabled)
{
    m_fitEnabled = enabled;
    updateFitButton();
}

void AirspacePlanner::updateFitButton()
{
    // All three conditions must hold; each of their setters calls this, so the button never lags
    // behind.
    fitButton->setEnabled(m_fitEnabled && m_homeStatus == HomeParseStatus::Ok && m_floorUnderstood);
}

void AirspacePlanner::showFitResult(const FitResult &result)
{
    resultLabel->setText(fitResultText(result));
}

QString AirspacePlanner::fitResultText(const FitResult &result)
{
    // The percentage is rounded to a whole number; the checks below run from nothing eligible, to
    // nothing chosen, to everything fitting, and otherwise report the radius reached, for example
    // 152.4 km as "152 km".
    const QString percent = QString::number(result.percent, 'f', 0);
    if (result.eligible == 0)
        return tr("No airspace passes the filters.");
    if (result.chosen.isEmpty())
        return tr("Not even the nearest airspace fits.");
    if (result.everythingFits)
        return tr("All %1 airspaces that pass the filters fit: %2 %").arg(result.eligible).arg(percent);
    return tr("Everything within %1 km of home: %2 %").arg(QString::number(result.reachedKm, 'f', 0), percent);
}

QString AirspacePlanner::homeProblemText(HomeParseStatus status)
{
    switch (status) {
    case HomeParseStatus::Ok:
        return QString();
    case HomeParseStatus::Empty:
        return tr("Type a home position, or right-click the map, then press Fit.");
    case HomeParseStatus::NotRecognised:
        return tr("Home position not recognised: type it as 45.9 6.1, 45°54'N 6°07'E or N45 54.0 E006 07.0.");
    case HomeParseStatus::MinutesOutOfRange:
        return tr("Minutes and seconds of the home position must be below 60.");
    case HomeParseStatus::LatitudeOutOfRange:
        return tr("The home latitude must lie within 90° north or south.");
    case HomeParseStatus::LongitudeOutOfRange:
        return tr("The home longitude must lie within 180° east or west.");
    }
    // Reached only for a value outside the listed statuses.
    return QString();
}
