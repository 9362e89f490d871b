/*
 * Defines the two process-wide pointers; both start null until start-up sets them.
 */
#include "app/appstate.h"

QSettings *appSettings = nullptr;
MainWindow *theMainWindow = nullptr;
