// The "Airspaces" dialog: the pilot opens OpenAir files into a tree, ticks the
// airspaces to keep (by hand, on the map beside the tree, or with the planner's
// "Fit" from home), watches the instrument's airspace memory budget and
// uploads them. The tree is a view of the files read: its ticks set the
// selection's chosen flags, from which the budget and the upload are computed.
// The upload runs on the dialog's own command sender and thread; files are
// read on a reading thread of their own, with a progress bar and Cancel, so
// that the window answers while a national file is read.
#pragma once

#include "airspace/airspace.h"
#include "airspace/airspaceselection.h"
#include "link/uploadcontroller.h"
#include "planner/airspacefit.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class AirspaceMapView;
class AirspacePlanner;
class Progress;
class QSplitter;
class QLabel;
class QProgressBar;
class QPushButton;
class QThread;
class QTreeWidget;
class QTreeWidgetItem;

// What came of reading one file in the dialog.
enum class AirspaceFileOutcome {
    Added,          // its airspaces joined the tree
    NoGeometry,     // read, but not one airspace with a geometry: nothing added
    NotRead,        // the reader refused it (cannot open, too large): nothing added
    Cancelled       // the pilot stopped the reading: nothing added
};

struct AirspaceFileRead {
    QString path;
    AirspaceFileOutcome outcome = AirspaceFileOutcome::Added;
    AirSpace::ReadError error = AirSpace::ReadError::None;
    int withoutGeometry = 0;   // airspaces (AC) without any geometry, left out
};

class ASpaceList : public QDialog
{
    Q_OBJECT
public:
    explicit ASpaceList(QWidget *parent = nullptr);
    // Stops a running upload after the sentence in flight and a reading after
    // the piece in hand, and joins both threads.
    ~ASpaceList() override;

    // Reads one file here and now and adds it as a new top-level row; a file
    // that cannot be read or holds no airspace with a geometry adds no row,
    // and the line under the tree says why.
    void LoadData(const QString &strPath);
    // Reads the files one after another on the reading thread, adding each as
    // it is read, while the progress bar moves and Cancel can stop it. False
    // (nothing started) while a reading is under way.
    bool openFiles(const QStringList &paths);
    bool isReading() const { return readThread != nullptr; }
    // Stops the reading after the piece in hand; the files read before stay.
    void cancelReading();
    // What came of the files of the last reading (or LoadData), in order.
    const QVector<AirspaceFileRead> &lastReads() const { return reads; }
    // Bytes that the ticked airspaces take on the instrument.
    int GetMemoryUsed() const;
    // Shows a memory use on the bar and the percentage label.
    void ShowMemoryUsed(int iUsed);
    // Spreads a check state: up to the ancestors when checked, over a geometry
    // row's whole airspace, and down the row's subtree.
    void PropagateCheckState(QTreeWidgetItem *item, Qt::CheckState state);

    // The files opened and the airspaces ticked in the tree.
    const AirspaceSelection &selection() const { return chosen; }

    ZtCommandSender *sender() const { return upload.sender(); }

    // Escape, Close and the window's close control: during an upload the pilot
    // is asked first, since stopping leaves an incomplete set on the instrument.
    // A reading is stopped.
    void reject() override;
    Progress *progressDialog() const { return progress; }

    AirspacePlanner *planner() const { return plannerPanel; }
    AirspaceMapView *mapView() const { return map; }
    // Ticks exactly the airspaces nearest to home that fit, as the planner's
    // "Fit" does, and shows what it reached; the result of the last fit.
    FitResult fitToMemory();
    const FitResult &lastFit() const { return fitResult; }

public slots:
    void onOpenFile();
    void onUpload();
    void onTreeItemChange(QTreeWidgetItem *item, int iNdx);
    // Makes an airspace row's geometry rows when the pilot first opens it.
    void onItemExpanded(QTreeWidgetItem *item);

private:
    void setupForm();
    // Takes a file read (here or on the reading thread) into the tree, or says why not.
    void addReadFile(AirspaceFile file, AirSpace::ReadError error, const QString &errorText);
    void showReadProgress(int fileNumber, qint64 done, qint64 total);
    void readingEnded();
    void joinReadThread();
    void showReadStatus();
    void connectTree();
    void disconnectTree();
    // Takes the ticks of one file row's airspace rows into the selection.
    void takeTicks(QTreeWidgetItem *fileRow);
    bool isSetAsideRow(const QTreeWidgetItem *item) const;
    void setState(QTreeWidgetItem *item, Qt::CheckState state) const;
    void setSubtree(QTreeWidgetItem *item, Qt::CheckState state) const;
    // After the files change: the map's airspaces and the planner's classes.
    void refreshPlannerInput();
    // The tree's ticks, the map's and the budget, from the selection.
    void showSelection();
    void syncMapTicks();
    void onHomeChanged(const GeoPoint &home);
    void onMapToggled(int index, bool chosen);
    void onMapClicked(int index);
    void onCurrentRowChanged(QTreeWidgetItem *current);
    // Between the map's numbers (every airspace in file order) and the tree's rows.
    int mapIndexOf(int iFile, int iAirspace) const;
    QTreeWidgetItem *airspaceRowOf(int mapIndex) const;

    QTreeWidget *treeWidget = nullptr;
    QPushButton *pushButton = nullptr;     // "Upload"
    QPushButton *pushButton_2 = nullptr;   // "Open file"
    QPushButton *pushButton_3 = nullptr;   // "Close"
    QProgressBar *progressBar = nullptr;
    QLabel *textOverflow = nullptr;
    QLabel *label = nullptr;
    Progress *progress = nullptr;
    QSplitter *splitter = nullptr;
    AirspacePlanner *plannerPanel = nullptr;
    AirspaceMapView *map = nullptr;
    QWidget *readRow = nullptr;            // the reading's progress and Cancel, and what came of it
    QLabel *readStatus = nullptr;
    QProgressBar *readBar = nullptr;
    QPushButton *readCancel = nullptr;
    QStringList readPaths;                 // of the reading under way
    QStringList readNotes;                 // what the line under the tree says
    QVector<AirspaceFileRead> reads;
    QThread *readThread = nullptr;
    std::atomic<bool> readCancelled{false};
    QVector<int> firstMapIndex;   // per file: the map index of its first airspace
    FitResult fitResult;
    AirspaceSelection chosen;
    int memoryUsed = 0;
    // Declared last so that it is destroyed first: the upload stops and the
    // thread is joined while the dialog and its progress dialog still exist.
    UploadController upload;
};
