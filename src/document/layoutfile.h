// Reading and writing layout files (".ztl", XML). No dialogs here: failures
// come back as a user-facing text that the caller shows.
#pragma once

#include <QByteArray>
#include <QString>

class Layout;

// The name Save As offers when the layout has no path yet: "layout.ztl" in the home directory.
QString defaultLayoutName();
// ".ztl" is appended unless the chosen name ends in ".ztl" or ".xml" (case-sensitive).
QString layoutSaveName(const QString &chosen);

// The file's bytes for the document (UTF-8, the root first); empty when the
// document cannot be encoded.
QByteArray LayoutBytes(const Layout &doc);

// Writes the layout through a temporary file that replaces the old one only
// once every byte is known to be on disk. On failure (a full disk, a size
// limit) the file on disk is untouched byte for byte and errorMessage names
// the file and the system's reason.
bool WriteLayoutFile(const Layout &layout, const QString &path, QString *errorMessage = nullptr);

// Reads a layout file into the layout, replacing what it held. Returns true
// when the whole file was read. A file that cannot be opened leaves the layout
// unchanged (documentChanged false). A malformed file keeps what was read
// before the error; the message names the file, the line and the parser's complaint.
bool ReadLayout(Layout &layout, const QString &path, QString *errorMessage = nullptr,
                bool *documentChanged = nullptr);

// Reads the pages and elements of layout XML held in memory (a clipboard's)
// into the layout, replacing what it held. False when the bytes are no layout
// or are damaged; what came before the damage is kept.
bool ReadLayoutBytes(Layout &layout, const QByteArray &bytes);
