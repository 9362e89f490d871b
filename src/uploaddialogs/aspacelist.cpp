#include "uploaddialogs/aspacelist.h"
#include "app/resourceicon.h"

#include "airspace/airspace.h"
#include "airspace/airspacebudget.h"
#include "airspace/airspacemodel.h"
#include "airspace/airspacesentences.h"
#include "common/settingskeys.h"
#include "app/usermessage.h"
#include "link/instrumentmodels.h"
#include "planner/homeposition.h"
#include "planner/plannerinput.h"
#include "uploaddialogs/airspacemapview.h"
#include "uploaddialogs/airspaceplanner.h"
#include "uploaddialogs/progress.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

Q_DECLARE_LOGGING_CATEGORY(lcAirspaceFile)

namespace {

// The index of an airspace in its file, kept on its row (column 0).
constexpr int AirspaceIndexRole = Qt::UserRole + 1;
// Set on an airspace row whose geometry rows are not made yet when a tick
// spreads over them: once made, they show the airspace's state, as they would
// had they been there.
constexpr int RowsTickedRole = Qt::UserRole + 2;

// Rows: files at the top, their airspaces below, the geometry below those.
QTreeWidgetItem *fileRowOf(QTreeWidgetItem *item)
{
    while (item && item->parent())
        item = item->parent();
    return item;
}

bool isAirspaceRow(const QTreeWidgetItem *item)
{
    return item->parent() && !item->parent()->parent();
}

bool isGeometry(const QTreeWidgetItem *item)
{
    return item->parent() && item->parent()->parent();
}

// A ticked file row with one row per airspace, as the pilot sees the file. The
// geometry rows of an airspace are made when it is first expanded: a national
// file has tens of thousands of them, and most are never looked at.
QTreeWidgetItem *makeFileRow(const AirspaceFile &file)
{
    auto *fileRow = new QTreeWidgetItem;
    fileRow->setText(0, file.path);
    fileRow->setFlags(fileRow->flags() | Qt::ItemIsUserCheckable);
    fileRow->setCheckState(0, Qt::Checked);
    for (size_t a = 0; a < file.airspaces.size(); ++a) {
        const Airspace &space = file.airspaces[a];
        auto *row = new QTreeWidgetItem(fileRow);
        row->setText(0, space.name);
        row->setText(1, airspaceClassText(space.classCode));
        row->setText(2, QString::number(space.bytes));
        row->setData(0, AirspaceIndexRole, int(a));
        row->setToolTip(0, airspaceToolTip(space));
        if (!space.records.empty())
            row->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, space.isSetAside() ? Qt::Unchecked : Qt::Checked);
        if (space.isSetAside()) {
            // Never ticked and never tickable: the reader cannot say where it really lies.
            row->setFlags(row->flags() & ~Qt::ItemIsUserCheckable);
        }
    }
    return fileRow;
}

// The geometry rows of an airspace row, made once.
void fillGeometryRows(QTreeWidgetItem *row, const Airspace &space)
{
    if (row->childCount() > 0 || space.records.empty())
        return;
    // One shared text per label rather than one per row.
    static const QString labels[] = {
        airspaceShapeLabel(AirspaceShape::Point), airspaceShapeLabel(AirspaceShape::ArcFirstPoint),
        airspaceShapeLabel(AirspaceShape::ArcPoint), airspaceShapeLabel(AirspaceShape::ArcLastPoint),
        airspaceShapeLabel(AirspaceShape::Circle), airspaceShapeLabel(AirspaceShape::Arc)};
    std::vector<AirspaceShape> shapes;
    appendAirspaceShapes(shapes, space);
    const bool bTicked = row->data(0, RowsTickedRole).toBool() && !space.isSetAside();
    QList<QTreeWidgetItem *> geometry;
    geometry.reserve(int(shapes.size()));
    for (const AirspaceShape &shape : shapes) {
        auto *child = new QTreeWidgetItem;
        child->setText(0, labels[shape.kind]);
        if (space.isSetAside())
            child->setFlags(child->flags() & ~Qt::ItemIsUserCheckable);
        else if (bTicked)
            child->setCheckState(0, row->checkState(0));
        geometry << child;
    }
    // States set before the rows join the tree: nothing to spread.
    row->addChildren(geometry);
}

} // namespace

ASpaceList::ASpaceList(QWidget *parent)
    : QDialog(parent)
{
    setupForm();
    setWindowFlags(windowFlags() | Qt::WindowCloseButtonHint);
    setModal(false);   // exec() makes it modal all the same
    setWindowIcon(resourceIcon(QStringLiteral(":/images/airspace.png")));

    progress = new Progress(this);
    progress->follow(&upload);
    connect(&upload, &UploadController::finished, pushButton, [this] { pushButton->setEnabled(true); });

    treeWidget->setHeaderLabels({tr("Airspace"), tr("Class"), tr("Bytes")});
    treeWidget->setColumnWidth(0, 300);
    connect(pushButton, &QPushButton::clicked, this, &ASpaceList::onUpload);
    connectTree();
    connect(treeWidget, &QTreeWidget::itemExpanded, this, &ASpaceList::onItemExpanded);
    connect(treeWidget, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { onCurrentRowChanged(current); });
    connect(pushButton_2, &QPushButton::clicked, this, &ASpaceList::onOpenFile);
    connect(plannerPanel, &AirspacePlanner::fitRequested, this, &ASpaceList::fitToMemory);
    connect(plannerPanel, &AirspacePlanner::homeChanged, this, &ASpaceList::onHomeChanged);
    connect(map, &AirspaceMapView::homePicked, plannerPanel, &AirspacePlanner::setHome);
    connect(map, &AirspaceMapView::airspaceToggled, this, &ASpaceList::onMapToggled);
    connect(map, &AirspaceMapView::airspaceClicked, this, &ASpaceList::onMapClicked);
    progressBar->setRange(0, AirspaceMemoryCapacity);
    progressBar->setValue(0);

    // The home of the last session, so that a pilot flying from one field types it once.
    const QString home = QSettings().value(SettingsKey::AirspaceHome).toString();
    if (!home.isEmpty())
        plannerPanel->setHomeText(home);

    // Tree and map side by side on a 1024 x 600 screen; smaller screens get what they have.
    QSize size(1000, 600);
    if (const QScreen *shown = screen())
        size = size.boundedTo(shown->availableGeometry().size() - QSize(16, 40));
    resize(size.expandedTo(minimumSizeHint()));
}

ASpaceList::~ASpaceList()
{
    upload.shutdown();
}

void ASpaceList::setupForm()
{
    setObjectName(QStringLiteral("ASpaceList"));
    setWindowTitle(tr("Airspaces"));
    setWindowIcon(resourceIcon(QStringLiteral(":/images/airspace.ico")));

    treeWidget = new QTreeWidget(this);
    treeWidget->setObjectName(QStringLiteral("treeWidget"));
    treeWidget->setColumnCount(3);
    treeWidget->setMinimumSize(240, 120);

    plannerPanel = new AirspacePlanner(this);

    map = new AirspaceMapView(this);
    map->setObjectName(QStringLiteral("airspaceMap"));

    auto *left = new QWidget(this);
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->addWidget(treeWidget, 1);
    leftColumn->addWidget(plannerPanel);

    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("plannerSplitter"));
    splitter->addWidget(left);
    splitter->addWidget(map);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);

    pushButton = new QPushButton(tr("Upload"), this);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setAutoDefault(false);

    pushButton_2 = new QPushButton(tr("Open file"), this);
    pushButton_2->setObjectName(QStringLiteral("pushButton_2"));
    pushButton_2->setAutoDefault(false);

    pushButton_3 = new QPushButton(tr("Close"), this);
    pushButton_3->setObjectName(QStringLiteral("pushButton_3"));
    pushButton_3->setAutoDefault(false);
    connect(pushButton_3, &QPushButton::clicked, this, &QDialog::reject);

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setRange(0, AirspaceMemoryCapacity);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);

    // Lies over the bar and shows the percentage.
    textOverflow = new QLabel(this);
    textOverflow->setObjectName(QStringLiteral("textOverflow"));
    textOverflow->setLayoutDirection(Qt::LeftToRight);
    textOverflow->setAlignment(Qt::AlignCenter);

    label = new QLabel(tr("Memory used on instrument."), this);
    label->setObjectName(QStringLiteral("label"));

    auto *bar = new QGridLayout;
    bar->addWidget(progressBar, 0, 0);
    bar->addWidget(textOverflow, 0, 0);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pushButton_2);
    buttons->addWidget(pushButton);
    buttons->addStretch(1);
    buttons->addWidget(pushButton_3);

    auto *page = new QVBoxLayout(this);
    page->addWidget(splitter, 1);
    page->addWidget(label);
    page->addLayout(bar);
    page->addLayout(buttons);

    setTabOrder(pushButton_2, pushButton);
    setTabOrder(pushButton, pushButton_3);
    setTabOrder(pushButton_3, treeWidget);
}

int ASpaceList::mapIndexOf(int iFile, int iAirspace) const
{
    return iFile >= 0 && iFile < firstMapIndex.size() ? firstMapIndex[iFile] + iAirspace : -1;
}

QTreeWidgetItem *ASpaceList::airspaceRowOf(int mapIndex) const
{
    for (int f = firstMapIndex.size() - 1; f >= 0; --f) {
        if (mapIndex >= firstMapIndex[f]) {
            QTreeWidgetItem *fileRow = treeWidget->topLevelItem(f);
            const int a = mapIndex - firstMapIndex[f];
            return fileRow && a < fileRow->childCount() ? fileRow->child(a) : nullptr;
        }
    }
    return nullptr;
}

void ASpaceList::refreshPlannerInput()
{
    firstMapIndex.clear();
    int first = 0;
    for (int f = 0; f < chosen.fileCount(); ++f) {
        firstMapIndex.append(first);
        first += int(chosen.file(f).airspaces.size());
    }
    map->setAirspaces(plannerAirspaces(chosen));
    syncMapTicks();
    onCurrentRowChanged(treeWidget->currentItem());
    plannerPanel->setClasses(plannerClasses(chosen));
    plannerPanel->setFitEnabled(chosen.fileCount() > 0);
}

void ASpaceList::syncMapTicks()
{
    QVector<int> indices;
    for (int f = 0; f < chosen.fileCount(); ++f) {
        for (size_t a = 0; a < chosen.file(f).airspaces.size(); ++a) {
            if (chosen.isChosen(f, int(a)))
                indices.append(mapIndexOf(f, int(a)));
        }
    }
    map->setChosenIndices(indices);
}

void ASpaceList::showSelection()
{
    disconnectTree();
    for (int f = 0; f < treeWidget->topLevelItemCount() && f < chosen.fileCount(); ++f) {
        QTreeWidgetItem *fileRow = treeWidget->topLevelItem(f);
        bool anyChosen = false;
        for (int i = 0; i < fileRow->childCount(); ++i) {
            QTreeWidgetItem *row = fileRow->child(i);
            const bool bChosen = chosen.isChosen(f, row->data(0, AirspaceIndexRole).toInt());
            anyChosen = anyChosen || bChosen;
            const Qt::CheckState state = bChosen ? Qt::Checked : Qt::Unchecked;
            setState(row, state);
            setSubtree(row, state);
        }
        setState(fileRow, anyChosen ? Qt::Checked : Qt::Unchecked);
    }
    connectTree();
    memoryUsed = GetMemoryUsed();
    ShowMemoryUsed(memoryUsed);
    syncMapTicks();
}

FitResult ASpaceList::fitToMemory()
{
    if (plannerPanel->homeStatus() != HomeParseStatus::Ok)
        return fitResult;
    fitResult = fitSelection(chosen, plannerPanel->home(), plannerPanel->filter());
    showSelection();
    map->setHome(plannerPanel->home(), fitResult.reachedKm);
    plannerPanel->showFitResult(fitResult);
    return fitResult;
}

void ASpaceList::onHomeChanged(const GeoPoint &home)
{
    QSettings().setValue(SettingsKey::AirspaceHome, formatHomePosition(home));
    // The radius reached belongs to the last fit's home.
    map->setHome(home, 0.0);
}

void ASpaceList::onMapToggled(int index, bool bChosen)
{
    // Ticked through the tree, so that the tree spreads it and the budget follows.
    if (QTreeWidgetItem *row = airspaceRowOf(index))
        row->setCheckState(0, bChosen ? Qt::Checked : Qt::Unchecked);
}

void ASpaceList::onMapClicked(int index)
{
    if (QTreeWidgetItem *row = airspaceRowOf(index)) {
        treeWidget->setCurrentItem(row);
        treeWidget->scrollToItem(row);
    }
}

void ASpaceList::onCurrentRowChanged(QTreeWidgetItem *current)
{
    if (!current || !current->parent()) {
        map->setHighlighted(-1);
        return;
    }
    QTreeWidgetItem *space = isGeometry(current) ? current->parent() : current;
    const int iFile = treeWidget->indexOfTopLevelItem(space->parent());
    map->setHighlighted(mapIndexOf(iFile, space->data(0, AirspaceIndexRole).toInt()));
}

void ASpaceList::onItemExpanded(QTreeWidgetItem *item)
{
    if (!item || !isAirspaceRow(item))
        return;
    const int iFile = treeWidget->indexOfTopLevelItem(item->parent());
    const int iAirspace = item->data(0, AirspaceIndexRole).toInt();
    if (iFile < 0 || iFile >= chosen.fileCount() || size_t(iAirspace) >= chosen.file(iFile).airspaces.size())
        return;
    fillGeometryRows(item, chosen.file(iFile).airspaces[size_t(iAirspace)]);
}

void ASpaceList::connectTree()
{
    connect(treeWidget, &QTreeWidget::itemChanged, this, &ASpaceList::onTreeItemChange);
}

void ASpaceList::disconnectTree()
{
    disconnect(treeWidget, &QTreeWidget::itemChanged, this, &ASpaceList::onTreeItemChange);
}

void ASpaceList::onOpenFile()
{
    const QStringList paths = QFileDialog::getOpenFileNames(this, QStringLiteral("Openair files"), QDir::homePath(),
                                                            tr("txt Files (*.txt)"));
    if (paths.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const QString &path : paths)
        LoadData(path);
    QApplication::restoreOverrideCursor();
}

void ASpaceList::LoadData(const QString &strPath)
{
    AirSpace reader;
    AirspaceFile file = reader.LoadFromFile(strPath);
    if (reader.error() != AirSpace::ReadError::None)
        qCDebug(lcAirspaceFile) << "airspace file" << strPath << "not read:" << reader.errorString();
    QTreeWidgetItem *fileRow = makeFileRow(file);
    const int setAside = file.setAsideCount();
    if (setAside > 0) {
        const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
        for (size_t a = 0; a < file.airspaces.size(); ++a) {
            if (file.airspaces[a].isSetAside())
                fileRow->child(int(a))->setIcon(0, warning);
        }
        const QString note = tr("%1 set aside (faulty records)").arg(setAside);
        fileRow->setText(1, note);
        fileRow->setToolTip(0, QStringLiteral("%1<br>%2").arg(strPath.toHtmlEscaped(), note.toHtmlEscaped()));
        fileRow->setIcon(0, warning);
    }
    chosen.addFile(std::move(file));
    // Filled before it joins the tree, so the view sees one insertion.
    treeWidget->addTopLevelItem(fileRow);
    memoryUsed = GetMemoryUsed();
    ShowMemoryUsed(memoryUsed);
    refreshPlannerInput();
}

int ASpaceList::GetMemoryUsed() const
{
    return airspaceMemoryUsed(chosen);
}

void ASpaceList::ShowMemoryUsed(int iUsed)
{
    const MemoryUseDisplay shown = memoryUseDisplay(iUsed);
    textOverflow->setText(shown.text);
    progressBar->setMaximum(AirspaceMemoryCapacity);
    progressBar->setValue(shown.barValue);
}

bool ASpaceList::isSetAsideRow(const QTreeWidgetItem *item) const
{
    if (!item || !item->parent())
        return false;
    const QTreeWidgetItem *space = isGeometry(item) ? item->parent() : item;
    const int iFile = treeWidget->indexOfTopLevelItem(space->parent());
    const int iAirspace = space->data(0, AirspaceIndexRole).toInt();
    return iFile >= 0 && iFile < chosen.fileCount() && size_t(iAirspace) < chosen.file(iFile).airspaces.size()
           && chosen.file(iFile).airspaces[size_t(iAirspace)].isSetAside();
}

// Changes a row only when its state differs: every change of a row in the view
// is a model notification, and a file can hold tens of thousands of rows.
void ASpaceList::setState(QTreeWidgetItem *item, Qt::CheckState state) const
{
    // A set-aside airspace and its rows stay unticked whatever the pilot ticks around them.
    if (isSetAsideRow(item))
        return;
    const QVariant current = item->data(0, Qt::CheckStateRole);
    if (!current.isValid() || current.toInt() != int(state))
        item->setCheckState(0, state);
}

void ASpaceList::setSubtree(QTreeWidgetItem *item, Qt::CheckState state) const
{
    if (isAirspaceRow(item) && item->childCount() == 0)
        item->setData(0, RowsTickedRole, true);
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem *child = item->child(i);
        setState(child, state);
        setSubtree(child, state);
    }
}

void ASpaceList::takeTicks(QTreeWidgetItem *fileRow)
{
    const int iFile = treeWidget->indexOfTopLevelItem(fileRow);
    if (iFile < 0 || iFile >= chosen.fileCount())
        return;
    for (int i = 0; i < fileRow->childCount(); ++i) {
        const QTreeWidgetItem *space = fileRow->child(i);
        chosen.setChosen(iFile, space->data(0, AirspaceIndexRole).toInt(), space->checkState(0) == Qt::Checked);
    }
}

void ASpaceList::PropagateCheckState(QTreeWidgetItem *item, Qt::CheckState state)
{
    if (!item)
        return;
    if (state == Qt::Checked) {
        for (QTreeWidgetItem *p = item->parent(); p; p = p->parent())
            setState(p, Qt::Checked);
    }
    if (isGeometry(item)) {
        QTreeWidgetItem *space = item->parent();
        setState(space, state);
        for (int i = 0; i < space->childCount(); ++i)
            setState(space->child(i), state);
    }
    setSubtree(item, state);
    takeTicks(fileRowOf(item));
}

void ASpaceList::onTreeItemChange(QTreeWidgetItem *item, int iNdx)
{
    if (iNdx != 0 || !item)
        return;
    const QVariant value = item->data(0, Qt::CheckStateRole);
    if (!value.isValid())
        return;   // a text change, not a tick
    disconnectTree();
    PropagateCheckState(item, item->checkState(0));
    connectTree();
    memoryUsed = GetMemoryUsed();
    ShowMemoryUsed(memoryUsed);
    syncMapTicks();
}

void ASpaceList::onUpload()
{
    if (!upload.start(airspaceUploadBodies(chosen), AirspaceModelMask))
        return;
    pushButton->setEnabled(false);
}

void ASpaceList::reject()
{
    if (upload.isRunning()) {
        UserMessage question;
        question.icon = QMessageBox::Question;
        question.title = windowTitle();
        question.text = tr("The airspaces are still being sent. Stop the upload and close?");
        question.informativeText = tr("The instrument then holds an incomplete set of airspaces.");
        question.buttons = QMessageBox::Yes | QMessageBox::No;
        question.defaultButton = QMessageBox::No;
        if (showUserMessage(this, question) != QMessageBox::Yes)
            return;
        // Nothing to cancel if the run ended while the question was open.
        upload.cancel();
    }
    QDialog::reject();
}
