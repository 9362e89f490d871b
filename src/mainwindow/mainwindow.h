// The editor's one top-level window: owns the layout document with its sixteen
// page canvases and thumbnails, the element palette, the element properties
// dialog and the layout upload; builds the actions, menus and toolbars, routes
// every editing command to the canvas of the current page, and guards unsaved work.
#pragma once

#include "document/layoutcheck.h"
#include "editing/layoutdocument.h"
#include "mainwindow/elementpalette.h"
#include "mainwindow/workarealayout.h"

#include <QList>
#include <QRect>
#include <QVector>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

class CommandSenderHost;
class UploadController;
class Kxelement;
class HelpDialog;
class KxelementProp;
class LayoutCheckPanel;
class CatalogFetcher;
class LayoutRecovery;
struct LeftLayout;
class QTimer;
class QLabel;
class QMenu;
class Progress;
class QAction;
class QToolBar;
class ScreenLayout;
class ScreenThumb;
class WorkArea;

// Zoom and start size of the window that fit the desktop's screens.
struct WindowFit {
    float fZoom = 2.0f;
    int iWidth = 830;
    int iHeight = 720;
};
// From the available heights of the screens: zoom 2.0 unless a screen is too low.
WindowFit fitWindowToScreens(const QList<int> &availableHeights);

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // What a file dialog is asked; the answer is the chosen name, empty when cancelled.
    struct FileRequest {
        bool bSave = false;
        QString caption;
        QString directory;
        QString filter;
    };
    using FileNameChooser = std::function<QString(QWidget *parent, const FileRequest &request)>;
    using ScreenHeightsSource = std::function<QList<int>()>;

    // Seams for tests: replace the file dialogs and the screens' available heights
    // (an empty function restores the real ones).
    static void setFileNameChooser(FileNameChooser chooser);
    static void setScreenHeightsSource(ScreenHeightsSource source);

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    LayoutDocument &document() { return doc; }
    float zoom() const { return fZoom; }
    int currentPage() const { return iCurrentPage; }
    // The page's canvas, made when first asked for; null for a page out of range.
    ScreenLayout *pageCanvas(int iPage);
    ScreenThumb *thumbnail(int iPage) const { return thumbs.value(iPage); }
    ElementPalette *palette() const { return pPalette.get(); }
    QLabel *pageLabel() const { return pPageLabel; }
    HelpDialog *manualDialog() const { return pManual; }
    HelpDialog *shortcutsDialog() const { return pShortcuts; }
    // The element properties dialog, built on first use.
    KxelementProp *propertiesDialog();
    // The findings of the check before sending, docked beside the page; made on first use.
    LayoutCheckPanel *checkPanel();
    // The dialog when it has been built, else null.
    KxelementProp *builtPropertiesDialog() const { return pElementProp; }
    // The upload progress dialog, built on first use.
    Progress *progressDialog();
    // The layout sender's thread, started on first use.
    CommandSenderHost *senderHost();

    // The save prompt: true when the command asking may go on.
    bool MaybeSave();
    // Writes the document; a failure is shown to the user. True when written.
    bool WriteTo(const QString &path);
    // Reads a layout (Open and the recent files); problems are shown to the user.
    bool Load(const QString &path);
    void UpdateRecentFileActions();

    // While the layout has unsaved changes, a copy of it is kept this often
    // (milliseconds), for the next start to offer back after a crash.
    static constexpr int DefaultKeepInterval = 60000;
    void setKeepInterval(int iMilliseconds);
    // Offers back, one at a time, the layouts that editors left unsaved when
    // they stopped: restored, discarded, or kept for the next start.
    void OfferLeftLayouts();
    // Stopped from outside (the computer shutting down, a kill, a closed
    // terminal, Ctrl+C): the unsaved changes are kept for the next start and
    // the editor ends with exitCode, without the close prompt no one would answer.
    void EndFromOutside(int exitCode);

    // Actions, for the menus, the toolbars and tests.
    QAction *newAction = nullptr;
    QAction *openAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *saveAsAction = nullptr;
    QList<QAction *> recentFileActions;
    QAction *recentFileSeparator = nullptr;
    QAction *sendAction = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QAction *cutAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *pasteAction = nullptr;
    QAction *duplicateAction = nullptr;
    QAction *selectAllAction = nullptr;
    QAction *showOnPagesAction = nullptr;
    QAction *quitAction = nullptr;
    QAction *pagePropertiesAction = nullptr;
    // The page commands' targets, one action per page, data: the page index.
    QMenu *copyPageMenu = nullptr;
    QMenu *movePageMenu = nullptr;
    QMenu *swapPageMenu = nullptr;
    QMenu *pageMenu = nullptr;
    // View > Snap to Grid: Off, 1, 2, 5, 10 instrument pixels (data: the grid).
    QMenu *snapMenu = nullptr;
    QList<QAction *> snapActions;
    QAction *deleteAction = nullptr;
    QAction *propertiesAction = nullptr;
    QAction *preferencesAction = nullptr;
    QAction *formatToolBarAction = nullptr;
    QAction *fileToolBarAction = nullptr;
    QAction *alignTopAction = nullptr;
    QAction *alignBottomAction = nullptr;
    QAction *alignLeftAction = nullptr;
    QAction *alignRightAction = nullptr;
    QAction *joinHorizontalAction = nullptr;
    QAction *joinVerticalAction = nullptr;
    QAction *alignCenterAction = nullptr;
    QAction *alignMiddleAction = nullptr;
    QAction *alignHeightAction = nullptr;
    QAction *alignWidthAction = nullptr;
    QAction *textAlignLeftAction = nullptr;
    QAction *textAlignCenterAction = nullptr;
    QAction *textAlignRightAction = nullptr;
    // One row per format command (the align, join, size and text commands).
    struct FormatCommand {
        QAction *MainWindow::*action;
        const char *icon;
        void (MainWindow::*slot)();
        const char *text;
        const char *statusTip;
        // The selection it acts on: any, two or more, exactly two.
        enum Needs { Any, Several, Pair } needs;
        bool bText;   // a text command (the edit toolbar), else a shape command
    };
    static const FormatCommand formatCommands[];
    QList<QAction *> formatActions(bool bText) const;
    QAction *airspacesAction = nullptr;
    QAction *firmwareAction = nullptr;
    QAction *manualAction = nullptr;
    QAction *shortcutsAction = nullptr;
    QAction *aboutAction = nullptr;

    QToolBar *fileToolBar = nullptr;
    QToolBar *formatToolBar = nullptr;
    QToolBar *editToolBar = nullptr;

signals:
    void UpdateLayout(int iPage);
    // A layout upload has begun (after the check before sending).
    void startSend();
    // The interface's language changed and the window's texts follow it.
    void languageChanged();

public slots:
    void PropertiesAction();
    void PreferencesAction();
    void AboutAction();
    void openRecentFile();
    void AdjustGeometry();
    void RefreshPage(int iPage);
    void EditElement(Kxelement *element);
    void MultiSelect(int iNumberOfSelections);
    void VerifyTriggers(int iPage, int iTrigger);
    // Makes the page current, as a click on its thumbnail does.
    void ShowPage(int iPage);
    void SaveLayouts();
    void SaveAs();
    void OpenLayout();
    void NewLayout();
    void UnDo();
    void ReDo();
    void DeleteElement();
    void FormatToolBarShow(bool show);
    void FileToolBarShow(bool show);
    void SendToDevice();
    void AlignTop();
    void AlignBottom();
    void AlignLeft();
    void AlignRight();
    void AlignCenter();
    void AlignMiddle();
    void AlignHeight();
    void AlignWidth();
    void AlignJoinHorizontal();
    void AlignJoinVertical();
    void TextAlignRight();
    void TextAlignCenter();
    void TextAlignLeft();
    void ApplyProperties();
    void CancelProperties();
    void OpenAirSpace();
    void OpenFirmware();
    void ShowManual();
    void ShowShortcuts();
    void CopyElements();
    void CutElements();
    void PasteElements();
    void DuplicateElements();
    void SelectAllElements();
    void ShowOnPages();
    void PagePropertiesAction();
    void ShowPageMenu(int iPage, const QPoint &globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Tool tips of the palette's templates: the kind's name.
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A layout file dragged from the file manager opens as File, Open would.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // The language changed: every text again.
    void changeEvent(QEvent *event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    // Sets every text of the window (menus, commands with their status tips,
    // toolbar titles, title, page label, open help windows) in the current language.
    void RetranslateUi();
    // The title names the layout file once one is loaded, saved or started anew.
    void TitleFromDocument();
    QList<QAction *> MenuActions() const;
    bool SaveAsChosenName();
    void SetCurrentFile(const QString &path);
    // The command on the current page's canvas, then a repaint of what it changed.
    // The changes it makes are one undo step named by undoText.
    void RunOnCurrentPage(const std::function<unsigned(ScreenLayout *)> &command,
                          const QString &undoText = QString());
    // The copies made from the clipboard or by Duplicate land on the current
    // page, offset from their originals, and become the selection.
    // Takes the selection off every page as one undo step named by the text,
    // and says so when that reaches pages not on screen.
    void RemoveSelection(const QString &undoText);
    // Applies the page-switch selection rule to the page on screen.
    void KeepSelectionShown(int iSelectedBefore);
    void UpdatePasteAction();
    void PlaceCopies(const QVector<ElementSnapshot> &elements, const QString &undoText);
    void UpdateUndoTexts();
    // What the check before a send shows the pilot.
    QList<LayoutFinding> FindingsBeforeSending() const;
    // Sends the layout as it is now, without the check.
    void SendLayout();
    // The layout upload, with its thread started, made on first use.
    UploadController *uploadController();
    void DropTemplate(const ElementPalette::Drop &drop);
    QString ChooseFileName(const FileRequest &request);
    void ShowWarning(const QString &text);
    void UpdatePageLabel();
    void ApplyZoom(float z);
    // The copy for recovery: kept when the layout differs from the last copy,
    // dropped once the layout is saved or its changes are given up.
    void KeepCopy();
    void DropKeptCopy();
    void RestoreLeftLayout(const LeftLayout &layout);

    LayoutDocument doc;
    float fZoom = 2.0f;
    float fMaxZoom = 2.0f;
    WorkAreaLayout placement;
    QSize workAreaSize;
    int iWidth = 830;
    int iHeight = 720;
    int iCurrentPage = 0;
    QPoint workAreaPos{-1, -1};

    Progress *pProgress = nullptr;
    std::unique_ptr<UploadController> pUpload;
    std::unique_ptr<CatalogFetcher> catalogFetcher;   // once the window has been painted
    WorkArea *pWorkArea = nullptr;
    QVector<ScreenLayout *> pages;   // a page's canvas, null until first wanted
    QRect canvasGeometry;   // where every canvas sits now
    int iSnapGrid = 0;
    QList<ScreenThumb *> thumbs;
    std::unique_ptr<ElementPalette> pPalette;
    KxelementProp *pElementProp = nullptr;
    LayoutCheckPanel *pCheckPanel = nullptr;
    // Why the last copy for recovery could not be kept.
    QString keepFailure;
    // Asked to stop once while no copy could be kept: the next request ends it.
    bool bEndPutOff = false;
    bool bRecheckPending = false;
    QLabel *pPageLabel = nullptr;
    bool bTitleNamesProgram = true;
    QMenu *fileMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *viewMenu = nullptr;
    QMenu *formatMenu = nullptr;
    // The page targets named as the pages are named now.
    void UpdatePageTargets();
    void PageCommand(QMenu *menu, int iTarget);
    void SetSnapGrid(int iGrid);
    QMenu *toolsMenu = nullptr;
    QMenu *helpMenu = nullptr;
    HelpDialog *pManual = nullptr;
    HelpDialog *pShortcuts = nullptr;
    // Made at the first change: a window never edited touches no file.
    std::unique_ptr<LayoutRecovery> recovery;
    QTimer *keepTimer = nullptr;
    int iKeepInterval = DefaultKeepInterval;
    QByteArray keptBytes;
    bool bKeepFailed = false;
};
