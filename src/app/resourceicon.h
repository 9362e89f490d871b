// Icons of pictures, read with the format their name says (a plain
// QIcon(file) asks every image plugin whether it can read the file, loading
// them all at start-up), and only when first drawn or measured: most of a
// window's icons are in menus nobody has opened yet.
#pragma once

#include <QIcon>
#include <QString>

// The icon of a picture of the program's resource tree, ":/images/NAME"; a
// picture that holds several (an .ico file) gives each.
QIcon resourceIcon(const QString &path);

// The icon of a command, named as its picture ("Disk.png"): the build draws it
// 32 x 32 and in the sizes menus and toolbars ask for. A picture at most two
// pixels smaller than asked is shown as it is (a style may ask for 25), sharper
// than a larger one scaled down. mirrored turns every picture left for right.
QIcon commandIcon(const QString &name, bool mirrored = false);
