// A firmware file (".ztf"): a 64-byte header naming the family and model the
// firmware is for, then the image, a run of 1028-byte block records that the
// instrument's boot loader asks for one by one. The editor never looks inside
// a block; it checks the header, counts the blocks and hands them out whole.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace Firmware {
constexpr int HeaderSize = 64;
constexpr int BlockSize = 1028;                  // 4-byte target address + 1024 data bytes
constexpr int PacketSize = BlockSize + 2;        // a block on the wire, followed by its check
constexpr qint64 ImageLimit = 512000;            // images of this size or more are refused
constexpr quint32 SecondaryTarget = 0x80000000u; // address bit marking the secondary target
}

// The 16-bit check appended to each block on the wire: the XOR of the record's
// 514 little-endian 16-bit words, each XORed with its word index first. It
// covers all 1028 bytes, the address included.
quint16 firmwareBlockCheck(const uchar *pRecord);

class FirmwareFile
{
public:
    // What reading the header gave; every value but HeaderOk has its own message.
    enum HeaderResult {
        HeaderOk,
        FileMissing,
        FileIsFolder,     // the path names a folder (the download folder, say)
        FileUnreadable,   // there, but the system refuses to open it (see openError)
        HeaderShort,
        HeaderCorrupt,
        ModelUnknown,
    };

    // Opens the file and checks its header: magic, family and model name.
    // The file stays open for LoadImage.
    HeaderResult OpenHeader(const QString &strPath);
    // The user's text for a failed header check: "File does not exist!" etc.
    // strPath and strReason fill in the folder and unreadable cases.
    static QString messageFor(HeaderResult result, const QString &strPath = QString(),
                              const QString &strReason = QString());
    // The system's reason why the last OpenHeader could not open the file.
    QString openError() const { return strOpenError; }

    enum ImageResult { ImageOk, ImageTooLarge, ImageUnreadable };
    // Reads the image behind the header; an image of ImageLimit bytes or more is refused.
    ImageResult LoadImage();
    // Frees the image and closes the file.
    void Close();

    int modelCode() const { return iModelCode; }   // family base + model index
    int modelIndex() const { return iModelIndex; } // 1 (Orla) to 5 (Sorel)
    bool isNewerFamily() const { return (iModelCode & 0xFF00) == 0xA800; } // only these are ever uploaded

    quint32 blockCount() const { return uBlockCount; }
    // The whole record of block uIndex, or nullptr when the index lies outside
    // the image: a request beyond the count must never be served from memory
    // that is not the image.
    const uchar *blockRecord(quint32 uIndex) const;
    const QByteArray &image() const { return image_; }

private:
    QFile file;
    QByteArray image_;
    quint32 uBlockCount = 0;
    int iModelCode = 0;
    int iModelIndex = 0;
    QString strOpenError;
};
