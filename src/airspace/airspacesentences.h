// The airspace upload list: the ordered sentence bodies that send the ticked
// airspaces of the tree to the instrument.
#pragma once

#include <QStringList>

class QTreeWidgetItem;

// Bodies for the file rows below root, framed by "PZTCTR," and "PZTCTT,".
// Only ticked airspaces with at least one geometry row are sent; a point that
// repeats the previous point of the same airspace (within 1e-7 rad) is sent once.
QStringList airspaceUploadBodies(const QTreeWidgetItem *root);
