#include "uploaddialogs/airspaceplanner.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

constexpr int ClassKeywordRole = Qt::UserRole + 1;
constexpr int NoFloorLimit = -1;   // the spin box's lowest value, shown as "No limit"
constexpr double MetresPerFlightLevel = 30.48;

QString stripSuffix(const QString &text, const QString &suffix)
{
    QString t = text;
    if (!suffix.isEmpty() && t.endsWith(suffix))
        t.chop(suffix.size());
    return t.trimmed();
}

bool isFlightLevelText(const QString &text)
{
    return text.startsWith(QLatin1Char('F'), Qt::CaseInsensitive);
}

} // namespace

QValidator::State FloorLimitSpinBox::validate(QString &text, int &pos) const
{
    const QString t = stripSuffix(text, suffix());
    if (!isFlightLevelText(t))
        return QSpinBox::validate(text, pos);
    static const QRegularExpression started(QStringLiteral("^FL?\\s*$"), QRegularExpression::CaseInsensitiveOption);
    if (started.match(t).hasMatch())
        return QValidator::Intermediate;
    double metres = 0.0;
    if (!parseFloorLimit(t, &metres))
        return QValidator::Invalid;
    return metres <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

int FloorLimitSpinBox::valueFromText(const QString &text) const
{
    const QString t = stripSuffix(text, suffix());
    double metres = 0.0;
    if (isFlightLevelText(t) && parseFloorLimit(t, &metres))
        return qRound(metres);
    return QSpinBox::valueFromText(text);
}

AirspacePlanner::AirspacePlanner(QWidget *parent)
    : QGroupBox(tr("Fit to the instrument's memory"), parent)
{
    setObjectName(QStringLiteral("airspacePlanner"));

    homeEdit = new QLineEdit(this);
    homeEdit->setObjectName(QStringLiteral("plannerHome"));
    homeEdit->setPlaceholderText(tr("45.9 6.1, 45°54'N 6°07'E or N45 54.0 E006 07.0; or right-click the map"));
    homeEdit->setClearButtonEnabled(true);

    floorLimit = new FloorLimitSpinBox(this);
    floorLimit->setObjectName(QStringLiteral("plannerFloorLimit"));
    floorLimit->setRange(NoFloorLimit, 30000);
    floorLimit->setSingleStep(100);
    floorLimit->setSuffix(tr(" m"));
    floorLimit->setSpecialValueText(tr("No limit"));
    floorLimit->setValue(NoFloorLimit);
    floorLimit->setToolTip(tr("Airspace whose floor lies above this is left out. Type metres, or a flight level as FL195."));
    flightLevel = new QLabel(this);
    flightLevel->setObjectName(QStringLiteral("plannerFlightLevel"));
    auto *floorRow = new QHBoxLayout;
    floorRow->addWidget(floorLimit);
    floorRow->addWidget(flightLevel);
    floorRow->addStretch(1);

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
    // Return after typing home fits at once.
    connect(homeEdit, &QLineEdit::returnPressed, this, [this] {
        if (fitButton->isEnabled())
            emit fitRequested();
    });
    connect(classList, &QListWidget::itemChanged, this, &AirspacePlanner::onClassItemChanged);
    connect(floorLimit, QOverload<int>::of(&QSpinBox::valueChanged), this, &AirspacePlanner::onFloorLimitChanged);
    connect(glider, &QPushButton::clicked, this, [this] { applyPreset(FitPreset::Glider); });
    connect(paraglider, &QPushButton::clicked, this, [this] { applyPreset(FitPreset::Paraglider); });
    connect(everything, &QPushButton::clicked, this, [this] { applyPreset(FitPreset::Everything); });
    connect(fitButton, &QPushButton::clicked, this, &AirspacePlanner::fitRequested);
    onHomeEdited(homeEdit->text());
    showFloorLimit();
}

void AirspacePlanner::setClasses(const QStringList &classKeywords)
{
    QSignalBlocker block(classList);
    classList->clear();
    for (const QString &keyword : classKeywords) {
        auto *item = new QListWidgetItem(keyword.isEmpty() ? tr("(none)") : keyword, classList);
        item->setData(ClassKeywordRole, keyword);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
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
    QSignalBlocker block(floorLimit);
    // The spin box shows whole metres; the filter keeps the exact limit (FL 195 is 5943.6 m).
    floorLimit->setValue(std::isfinite(filter.maxFloorMetres) ? qRound(filter.maxFloorMetres) : NoFloorLimit);
    showFloorLimit();
}

void AirspacePlanner::applyPreset(FitPreset preset)
{
    setFilter(fitFilterPreset(preset));
}

void AirspacePlanner::onClassItemChanged(QListWidgetItem *item)
{
    const QString keyword = item->data(ClassKeywordRole).toString();
    if (item->checkState() == Qt::Checked)
        m_filter.excludedClasses.remove(keyword);
    else
        m_filter.excludedClasses.insert(keyword);
}

void AirspacePlanner::onFloorLimitChanged(int metres)
{
    m_filter.maxFloorMetres = metres == NoFloorLimit ? std::numeric_limits<double>::infinity() : double(metres);
    showFloorLimit();
}

void AirspacePlanner::showFloorLimit()
{
    if (std::isfinite(m_filter.maxFloorMetres))
        flightLevel->setText(tr("FL %1").arg(qRound(m_filter.maxFloorMetres / MetresPerFlightLevel)));
    else
        flightLevel->clear();
}

void AirspacePlanner::setHome(const GeoPoint &home)
{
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
    fitButton->setEnabled(m_fitEnabled && m_homeStatus == HomeParseStatus::Ok);
}

void AirspacePlanner::showFitResult(const FitResult &result)
{
    resultLabel->setText(fitResultText(result));
}

QString AirspacePlanner::fitResultText(const FitResult &result)
{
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
    return QString();
}
