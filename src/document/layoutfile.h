// Reading and writing layout files (".ztl", XML). No dialogs here: failures
// come back as a user-facing text that the caller shows.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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

// Something the reader mended in an element as it read it, so that what the
// editor draws, saves and sends agree with what its own dialogs allow. The
// file still reads as a whole.
struct LayoutLoadWarning {
    enum class Fix {
        PagesBeyondSixteen,   // page bits above page 15 dropped (maybe leaving no page)
        LargeFontForbidden,   // a Large font its field does not allow became Normal
        RangeOutOfBounds      // a range value brought within ElementRange::Limit
    };
    Fix fix = Fix::PagesBeyondSixteen;
    int iLine = 0;        // line of the file (or of the bytes), from 1
    int iElement = -1;    // index in elementList
    QString text;         // one translated sentence, without the line
};

// The warning as one line for the pilot: "Line 12: ...".
QString layoutWarningLine(const LayoutLoadWarning &warning);

// Reads a layout file into the layout, replacing what it held. Returns true
// when the whole file was read. A file that cannot be opened leaves the layout
// unchanged (documentChanged false). A malformed file keeps what was read
// before the error; the message names the file, the line and the parser's complaint.
// warnings gets one line (layoutWarningLine) for each element mended on the way.
bool ReadLayout(Layout &layout, const QString &path, QString *errorMessage = nullptr,
                bool *documentChanged = nullptr, QStringList *warnings = nullptr);
// The same, with each warning as a value.
bool ReadLayoutWithWarnings(Layout &layout, const QString &path, QString *errorMessage, bool *documentChanged,
                            QList<LayoutLoadWarning> *warnings);

// Reads the pages and elements of layout XML held in memory (a clipboard's)
// into the layout, replacing what it held. False when the bytes are no layout
// or are damaged; what came before the damage is kept. Elements are mended as
// ReadLayout mends them.
bool ReadLayoutBytes(Layout &layout, const QByteArray &bytes, QList<LayoutLoadWarning> *warnings = nullptr);
