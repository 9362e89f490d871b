/*
 * Reads Openair text files on a worker thread, lists each as a ticked tree of file, airspace and
 * geometry rows, keeps the selection in `chosen`, and from it shows the instrument memory used,
 * the map's ticks and highlight, the planner's fit and the upload. Read files arrive through
 * queued calls to addReadFile, which adds each to `chosen` and to the tree at the same index, then
 * rebuilds the map's indices. A tick runs through onTreeItemChange, which spreads it with the
 * itemChanged connection cut and copies the airspace rows' ticks into `chosen`. Map indices number
 * airspaces across files in tree order, offset per file by firstMapIndex.
 */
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
#include <QFileInfo>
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
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// Only declared here; qCDebug in addReadFile writes the reason a file was not read to it.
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
    // Climbs to the top-level row: a file row gives itself, a null item gives null.
    while (item && item->parent())
        item = item->parent();
    return item;
}

bool isAirspaceRow(const QTreeWidgetItem *item)
{
    // The item must not be null; true only one level below a file row.
    return item->parent() && !item->parent()->parent();
}

bool isGeometry(const QTreeWidgetItem *item)
{
    // Geometry rows are two levels down; file rows and airspace rows give false.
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
    // Rows are made in airspace order, so child a of a file row is airspace a; addReadFile and
    // airspaceRowOf rely on that.
    for (size_t a = 0; a < file.airspaces.size(); ++a) {
        const Airspace &space = file.airspaces[a];
        auto *row = new QTreeWidgetItem(fileRow);
        row->setText(0, space.name);
        row->setText(1, airspaceClassText(space.classCode));
        row->setText(2, QString::number(space.bytes));
        row->setData(0, AirspaceIndexRole, int(a));
        row->setToolTip(0, airspaceToolTip(space));
        // No geometry rows exist yet, so without the indicator the row would show no expand arrow,
        // itemExpanded would never fire and fillGeometryRows would never run.
        if (!space.records.empty())
            row->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        // Set-aside airspaces start unticked; all others start ticked.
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
    // A second expansion finds the rows already made and does nothing; an airspace without records
    // gets none.
    if (row->childCount() > 0 || space.records.empty())
        return;
    // One shared text per label rather than one per row.
    static const QString labels[] = {
        airspaceShapeLabel(AirspaceShape::Point), airspaceShapeLabel(AirspaceShape::ArcFirstPoint),
        airspaceShapeLabel(AirspaceShape::ArcPoint), airspaceShapeLabel(AirspaceShape::ArcLastPoint),
        airspaceShapeLabel(AirspaceShape::Circle), airspaceShapeLabel(AirspaceShape::Arc)};
    std::vector<AirspaceShape> shapes;
    appendAirspaceShapes(shapes, space);
    // RowsTickedRole is set by setSubtree when a tick spread while this row had no children; only
    // then do the new rows copy the airspace's current state, otherwise they get no check state at
    // all.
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
    // Adds the close button to the title bar.
    setWindowFlags(windowFlags() | Qt::WindowCloseButtonHint);
    setModal(false);   // exec() makes it modal all the same
    setWindowIcon(resourceIcon(QStringLiteral(":/images/airspace.png")));

    // The progress display follows the upload; once it finishes, Upload comes back unless files
    // are still being read.
    progress = new Progress(this);
    progress->follow(&upload);
    connect(&upload, &UploadController::finished, pushButton, [this] { pushButton->setEnabled(!isReading()); });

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
    // The screen may be null; the 16 x 40 taken off leaves room for the window frame, so an 800 x
    // 480 area gives 784 x 440.
    if (const QScreen *shown = screen())
        size = size.boundedTo(shown->availableGeometry().size() - QSize(16, 40));
    // Never smaller than the layout's minimum, even on a screen smaller still.
    resize(size.expandedTo(minimumSizeHint()));
}

ASpaceList::~ASpaceList()
{
    // The reader looks at the flag after every piece of about 64 KiB.
    readCancelled = true;
    // The thread's lambda captures this, so it must end before the members it writes to go away.
    joinReadThread();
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
    // Close goes through reject, so a running upload asks before closing and reading is stopped.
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

    // Shown while files are read, and afterwards while it has something to say.
    readRow = new QWidget(this);
    readRow->setObjectName(QStringLiteral("readRow"));
    readStatus = new QLabel(readRow);
    readStatus->setObjectName(QStringLiteral("readStatus"));
    readStatus->setWordWrap(true);
    readStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    readBar = new QProgressBar(readRow);
    readBar->setObjectName(QStringLiteral("readProgress"));
    // Thousandths, so that showReadProgress can give each of several files an equal share of the
    // bar.
    readBar->setRange(0, 1000);
    readBar->setMaximumWidth(240);
    readCancel = new QPushButton(tr("Cancel"), readRow);
    readCancel->setObjectName(QStringLiteral("readCancel"));
    readCancel->setAutoDefault(false);
    readCancel->setToolTip(tr("Stop reading; the files read before stay"));
    connect(readCancel, &QPushButton::clicked, this, &ASpaceList::cancelReading);
    auto *readLine = new QHBoxLayout(readRow);
    readLine->setContentsMargins(0, 0, 0, 0);
    readLine->addWidget(readStatus, 1);
    readLine->addWidget(readBar);
    readLine->addWidget(readCancel);
    readRow->hide();

    // Both in cell 0,0, so the percentage label lies over the bar.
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
    page->addWidget(readRow);
    page->addWidget(label);
    page->addLayout(bar);
    page->addLayout(buttons);

    // Tab order: Open file, Upload, Close, then the tree.
    setTabOrder(pushButton_2, pushButton);
    setTabOrder(pushButton, pushButton_3);
    setTabOrder(pushButton_3, treeWidget);
}

int ASpaceList::mapIndexOf(int iFile, int iAirspace) const
{
    // Files with 3 and 5 airspaces give firstMapIndex {0, 3}, so airspace 2 of file 1 is map index
    // 5. A file outside the list gives -1; the airspace index is not checked.
    return iFile >= 0 && iFile < firstMapIndex.size() ? firstMapIndex[iFile] + iAirspace : -1;
}

QTreeWidgetItem *ASpaceList::airspaceRowOf(int mapIndex) const
{
    // Searches from the last file back for the first offset not above the index: index 5 with {0,
    // 3} stops at f = 1 and gives child 2. A negative index finds no file, and one past the last
    // airspace fails the child count; both give null.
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
    // Offsets rebuilt first: syncMapTicks and onCurrentRowChanged below turn rows into map indices
    // through them.
    firstMapIndex.clear();
    int first = 0;
    for (int f = 0; f < chosen.fileCount(); ++f) {
        firstMapIndex.append(first);
        first += int(chosen.file(f).airspaces.size());
    }
    // The map gets its new list before the chosen indices that refer into it.
    map->setAirspaces(plannerAirspaces(chosen));
    syncMapTicks();
    onCurrentRowChanged(treeWidget->currentItem());
    plannerPanel->setClasses(plannerClasses(chosen));
    // Fit is offered once any file is open; the panel adds its own conditions.
    plannerPanel->setFitEnabled(chosen.fileCount() > 0);
}

void ASpaceList::syncMapTicks()
{
    // The map indices of every chosen airspace, in file then airspace order.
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
    // Writes `chosen` into the tree with itemChanged cut, so these changes do not come back
    // through onTreeItemChange and takeTicks.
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
        // A file row is ticked when any of its airspaces is, unticked when none is.
        setState(fileRow, anyChosen ? Qt::Checked : Qt::Unchecked);
    }
    connectTree();
    memoryUsed = GetMemoryUsed();
    ShowMemoryUsed(memoryUsed);
    syncMapTicks();
}

FitResult ASpaceList::fitToMemory()
{
    // Without a valid home nothing runs, and the last result is returned as it was.
    if (plannerPanel->homeStatus() != HomeParseStatus::Ok)
        return fitResult;
    fitResult = fitSelection(chosen, plannerPanel->home(), plannerPanel->filter());
    // The fit's selection is written back into the tree, memory bar and map ticks.
    showSelection();
    map->setHome(plannerPanel->home(), fitResult.reachedKm);
    // Home may lie far from what was shown: the map now shows home and how far the fit reached.
    map->zoomToHome();
    plannerPanel->showFitResult(fitResult);
    return fitResult;
}

void ASpaceList::onHomeChanged(const GeoPoint &home)
{
    // Kept as text so that the next session's constructor can put it back in the panel.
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
    // Selecting the row makes currentItemChanged highlight that airspace on the map.
    if (QTreeWidgetItem *row = airspaceRowOf(index)) {
        treeWidget->setCurrentItem(row);
        treeWidget->scrollToItem(row);
    }
}

void ASpaceList::onCurrentRowChanged(QTreeWidgetItem *current)
{
    // File rows, or no row, leave nothing highlighted.
    if (!current || !current->parent()) {
        map->setHighlighted(-1);
        return;
    }
    // A geometry row highlights the airspace it belongs to.
    QTreeWidgetItem *space = isGeometry(current) ? current->parent() : current;
    const int iFile = treeWidget->indexOfTopLevelItem(space->parent());
    map->setHighlighted(mapIndexOf(iFile, space->data(0, AirspaceIndexRole).toInt()));
}

void ASpaceList::onItemExpanded(QTreeWidgetItem *item)
{
    // Only airspace rows get geometry rows; the file and airspace indices are checked against
    // `chosen` before the airspace is read.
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
    // Kept in pairs with disconnectTree: a second connect without a disconnect would run the
    // handler twice per change.
    connect(treeWidget, &QTreeWidget::itemChanged, this, &ASpaceList::onTreeItemChange);
}

void ASpaceList::disconnectTree()
{
    disconnect(treeWidget, &QTreeWidget::itemChanged, this, &ASpaceList::onTreeItemChange);
}

void ASpaceList::onOpenFile()
{
    // A cancelled dialog gives an empty list, which openFiles refuses.
    const QStringList paths = QFileDialog::getOpenFileNames(this, QStringLiteral("Openair files"), QDir::homePath(),
                                                            tr("txt Files (*.txt)"));
    openFiles(paths);
}

void ASpaceList::LoadData(const QString &strPath)
{
    // Reads one file synchronously on the calling thread, dropping the notes and outcomes of
    // earlier reads.
    reads.clear();
    readNotes.clear();
    AirSpace reader;
    AirspaceFile file = reader.LoadFromFile(strPath);
    file.path = strPath;
    addReadFile(std::move(file), reader.error(), reader.errorString());
}

bool ASpaceList::openFiles(const QStringList &paths)
{
    // Refused while a reading runs or when there is nothing to read; the caller learns it from
    // false.
    if (isReading() || paths.isEmpty())
        return false;
    // Kept for the file names and the count in the progress text.
    readPaths = paths;
    reads.clear();
    readNotes.clear();
    readCancelled = false;
    readBar->setValue(0);
    readBar->show();
    readCancel->show();
    readRow->show();
    // One reading at a time; and no upload of a set still growing.
    pushButton_2->setEnabled(false);
    pushButton->setEnabled(false);
    showReadProgress(0, 0, 0);
    // The files reach the tree through queued calls, in the order they were read;
    // the thread's end comes after them all.
    readThread = QThread::create([this, paths] {
        // The cancel flag is looked at between files and, through setCancelFlag, by the reader
        // inside a file.
        for (int i = 0; i < paths.size() && !readCancelled.load(); ++i) {
            AirSpace reader;
            reader.setCancelFlag(&readCancelled);
            // Called on the reading thread, so the widgets are only touched through a call queued
            // to this object's thread.
            reader.setProgressFunction([this, i](qint64 done, qint64 total) {
                QMetaObject::invokeMethod(this, [this, i, done, total] { showReadProgress(i, done, total); },
                                          Qt::QueuedConnection);
            });
            // The queued call carries a shared pointer rather than the file; addReadFile then
            // moves the file out on the dialog's thread.
            auto file = std::make_shared<AirspaceFile>(reader.LoadFromFile(paths[i]));
            file->path = paths[i];
            const AirSpace::ReadError error = reader.error();
            const QString errorText = reader.errorString();
            QMetaObject::invokeMethod(this, [this, file, error, errorText] { addReadFile(std::move(*file), error, errorText); },
                                      Qt::QueuedConnection);
        }
    });
    readThread->setObjectName(QStringLiteral("airspace reading"));
    // The QThread object lives on the dialog's thread, so readingEnded runs there, after the
    // queued files.
    connect(readThread, &QThread::finished, this, &ASpaceList::readingEnded);
    readThread->start();
    return true;
}

void ASpaceList::cancelReading()
{
    if (!isReading())
        return;
    // The reader stops at its next check; Cancel stays disabled until readingEnded.
    readCancelled = true;
    readCancel->setEnabled(false);
}

void ASpaceList::showReadProgress(int fileNumber, qint64 done, qint64 total)
{
    // Progress queued before the end may arrive after it and is dropped.
    if (!isReading())
        return;
    const int count = std::max(1, int(readPaths.size()));
    // With 3 files and half of file 1 read, the bar shows 1000 × (1 + 0.5) / 3 = 500; an unknown
    // size counts as nothing read yet.
    const double share = total > 0 ? double(done) / double(total) : 0.0;
    readBar->setValue(int(1000.0 * (fileNumber + std::clamp(share, 0.0, 1.0)) / count));
    const QString name = QFileInfo(readPaths.value(fileNumber)).fileName();
    // The notes of files already read stay above the line for the file now being read.
    QStringList lines = readNotes;
    lines << (count > 1 ? tr("Reading %1 (%2 of %3)…").arg(name).arg(fileNumber + 1).arg(count)
                        : tr("Reading %1…").arg(name));
    readStatus->setText(lines.join(QLatin1Char('\n')));
}

void ASpaceList::joinReadThread()
{
    if (!readThread)
        return;
    // Waits for the thread to return before deleting its object; the pointer is cleared so a
    // second call does nothing.
    readThread->wait();
    delete readThread;
    readThread = nullptr;
}

void ASpaceList::readingEnded()
{
    joinReadThread();
    readBar->hide();
    readCancel->hide();
    readCancel->setEnabled(true);
    pushButton_2->setEnabled(true);
    // Upload comes back only if no upload started meanwhile.
    pushButton->setEnabled(!upload.isRunning());
    showReadStatus();
}

void ASpaceList::showReadStatus()
{
    readStatus->setText(readNotes.join(QLatin1Char('\n')));
    // The row stays after reading only while there are notes to show.
    readRow->setVisible(isReading() || !readNotes.isEmpty());
}

void ASpaceList::addReadFile(AirspaceFile file, AirSpace::ReadError error, const QString &errorText)
{
    AirspaceFileRead read;
    read.path = file.path;
    read.error = error;
    read.withoutGeometry = file.withoutGeometry;
    const QString name = QFileInfo(file.path).fileName();
    // A cancelled read, a failed read and a read with no airspaces each leave a note and add
    // nothing to the tree.
    if (error == AirSpace::ReadError::Cancelled) {
        read.outcome = AirspaceFileOutcome::Cancelled;
        readNotes << tr("Reading of %1 stopped; the files read before stay.").arg(name);
    } else if (error != AirSpace::ReadError::None) {
        qCDebug(lcAirspaceFile) << "airspace file" << file.path << "not read:" << errorText;
        read.outcome = AirspaceFileOutcome::NotRead;
        readNotes << tr("%1 not read: %2").arg(name, errorText);
    } else if (file.airspaces.empty()) {
        read.outcome = AirspaceFileOutcome::NoGeometry;
        readNotes << (file.withoutGeometry > 0
                          ? tr("%1 holds no airspace with a geometry (airspaces without any: %2).")
                                .arg(name)
                                .arg(file.withoutGeometry)
                          : tr("%1 holds no airspace with a geometry.").arg(name));
    }
    reads.append(read);
    // Only a file whose outcome is still Added goes on to the tree.
    if (read.outcome != AirspaceFileOutcome::Added) {
        showReadStatus();
        return;
    }
    if (file.withoutGeometry > 0)
        readNotes << tr("%1: airspaces without a geometry left out: %2.").arg(name).arg(file.withoutGeometry);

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
        // The tooltip is rich text because of the line break, so the path and note are escaped.
        fileRow->setToolTip(0, QStringLiteral("%1<br>%2").arg(file.path.toHtmlEscaped(), note.toHtmlEscaped()));
        fileRow->setIcon(0, warning);
    }
    // Added to `chosen` before the tree, so top-level row f and file f of `chosen` match; setAside
    // was counted before the move.
    chosen.addFile(std::move(file));
    // Filled before it joins the tree, so the view sees one insertion.
    treeWidget->addTopLevelItem(fileRow);
    memoryUsed = GetMemoryUsed();
    ShowMemoryUsed(memoryUsed);
    // Runs after both, since the offsets it builds are read through the tree.
    refreshPlannerInput();
    showReadStatus();
}

int ASpaceList::GetMemoryUsed() const
{
    return airspaceMemoryUsed(chosen);
}

void ASpaceList::ShowMemoryUsed(int iUsed)
{
    const MemoryUseDisplay shown = memoryUseDisplay(iUsed);
    textOverflow->setText(shown.text);
    // The maximum is set again before the value.
    progressBar->setMaximum(AirspaceMemoryCapacity);
    progressBar->setValue(shown.barValue);
}

bool ASpaceList::isSetAsideRow(const QTreeWidgetItem *item) const
{
    // File rows and null items are never set aside.
    if (!item || !item->parent())
        return false;
    const QTreeWidgetItem *space = isGeometry(item) ? item->parent() : item;
    const int iFile = treeWidget->indexOfTopLevelItem(space->parent());
    const int iAirspace = space->data(0, AirspaceIndexRole).toInt();
    // The row is mapped to its airspace and the file in `chosen` is asked; indices out of range
    // give false.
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
    // An invalid value means the row has no check box yet; it gets one with the state.
    const QVariant current = item->data(0, Qt::CheckStateRole);
    if (!current.isValid() || current.toInt() != int(state))
        item->setCheckState(0, state);
}

void ASpaceList::setSubtree(QTreeWidgetItem *item, Qt::CheckState state) const
{
    // An airspace with no geometry rows yet is marked, so fillGeometryRows later gives them this
    // state.
    if (isAirspaceRow(item) && item->childCount() == 0)
        item->setData(0, RowsTickedRole, true);
    // Walks every level below the item, depth first.
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem *child = item->child(i);
        setState(child, state);
        setSubtree(child, state);
    }
}

void ASpaceList::takeTicks(QTreeWidgetItem *fileRow)
{
    // Copies each airspace row's tick into `chosen`; only Checked counts as chosen.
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
    // Ticking any row ticks all its ancestors; unticking leaves them as they are.
    if (state == Qt::Checked) {
        for (QTreeWidgetItem *p = item->parent(); p; p = p->parent())
            setState(p, Qt::Checked);
    }
    // A geometry row is not ticked alone: its airspace and all its sibling rows take its state, so
    // unticking one point unticks the whole airspace.
    if (isGeometry(item)) {
        QTreeWidgetItem *space = item->parent();
        setState(space, state);
        for (int i = 0; i < space->childCount(); ++i)
            setState(space->child(i), state);
    }
    setSubtree(item, state);
    // Copies the file's ticks into `chosen` after the spreading, so the selection matches the
    // tree.
    takeTicks(fileRowOf(item));
}

void ASpaceList::onTreeItemChange(QTreeWidgetItem *item, int iNdx)
{
    // Only column 0 carries ticks.
    if (iNdx != 0 || !item)
        return;
    const QVariant value = item->data(0, Qt::CheckStateRole);
    if (!value.isValid())
        return;   // a text change, not a tick
    // Every setState below emits itemChanged; with the handler connected, each would start its own
    // propagation.
    disconnectTree();
    PropagateCheckState(item, item->checkState(0));
    connectTree();
    memoryUsed = GetMemoryUsed();
    ShowMemoryUsed(memoryUsed);
    syncMapTicks();
}

void ASpaceList::onUpload()
{
    // If the upload does not start, the button stays enabled; it comes back after a started run
    // through the finished connection.
    if (!upload.start(airspaceUploadBodies(chosen), AirspaceModelMask))
        return;
    pushButton->setEnabled(false);
}

void ASpaceList::reject()
{
    // Asks only while an upload runs; No, or closing the question, keeps the dialog open.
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
    // Reading is only asked to stop here; the thread is joined in readingEnded or in the
    // destructor.
    cancelReading();
    QDialog::reject();
}
