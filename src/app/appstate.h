// Process-wide state of the editor that start-up establishes; the catalog's
// part lives with the catalog.
#pragma once

#include "catalog/catalogstate.h"

class QSettings;
class MainWindow;

extern QSettings *appSettings;          // per-user settings store, created at start-up
extern MainWindow *theMainWindow;       // the one main window, once constructed
