// The "Airspaces" dialog: the pilot opens OpenAir files into a tree, ticks the
// airspaces to keep (by hand, on the map beside the tree, or with the planner's
// "Fit" from home), watches the instrument's airspace memory budget and
// uploads them. The tree is a view of the files read: its ticks set the
// selection's chosen flags, from which the budget and the upload are computed.
// The upload runs on the dialog's own command sender and thread.
#pragma once

#include "airspace/airspaceselection.h"
#include "link/uploadcontroller.h"
#include "planner/airspacefit.h"

#include <QDialog>
#include <QString>

class AirspaceMapView;
class AirspacePlanner;
class Progress;
class QSplitter;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class ASpaceList : public QDialog
{
    Q_OBJECT
public:
    explicit ASpaceList(QWidget *parent = nullptr);
    // Stops a running upload after the sentence in flight and joins the thread.
    ~ASpaceList() override;

    // Adds one file as a new top-level row (a row without children when unreadable).
    void LoadData(const QString &strPath);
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
    // True from Upload until the sender reports the end of the run.
    bool isUploading() const { return upload.isRunning(); }

    // Escape, Close and the window's close control: during an upload the pilot
    // is asked first, since stopping leaves an incomplete set on the instrument.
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
    QVector<int> firstMapIndex;   // per file: the map index of its first airspace
    FitResult fitResult;
    AirspaceSelection chosen;
    int memoryUsed = 0;
    // Declared last so that it is destroyed first: the upload stops and the
    // thread is joined while the dialog and its progress dialog still exist.
    UploadController upload;
};
