// The names under which the editor keeps its settings (QSettings), in one place:
// the editor, its preferences and the companion program read the same keys.
#pragma once

#include <QString>

namespace SettingsKey {
// Index of the target-device list in Preferences; the catalog model id follows from it.
inline const QString TargetDevice = QStringLiteral("TargetDevice");
// Index of the language list in Preferences.
inline const QString SelectedLanguage = QStringLiteral("SelectedLanguage");
// The most recently opened layouts, newest first.
inline const QString RecentFiles = QStringLiteral("recentFileList");
inline const QString FileToolBarVisible = QStringLiteral("FileToolBarVisible");
inline const QString MainWindowGeometry = QStringLiteral("MainWindowGeometry");
inline const QString MainWindowState = QStringLiteral("MainWindowState");
// The grid dragged elements catch on, in instrument pixels (0 for none).
inline const QString SnapGrid = QStringLiteral("SnapGrid");
// The airspace planner's home position, as formatHomePosition writes it.
inline const QString AirspaceHome = QStringLiteral("AirspacePlannerHome");
}
