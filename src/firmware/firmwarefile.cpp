/*
 * Reads a firmware file in two steps. OpenHeader checks the 64-byte header and leaves the file
 * open; LoadImage then reads everything behind the header and counts its whole block records,
 * which blockRecord hands out by index. OpenHeader calls Close first, so one object can open path
 * after path without keeping an old image. messageFor turns each failed header result into the
 * user's text.
 */
#include "firmware/firmwarefile.h"

#include "link/instrumentmodels.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFirmwareFile, "kx.firmware.file", QtInfoMsg)

quint16 firmwareBlockCheck(const uchar *pRecord)
{
    quint16 uCheck = 0;
    // The loop covers BlockSize / 2 = 514 words. Each word is read little-endian and XORed with
    // its index first, so word 0 joins the check as it is and word 1 joins with its low bit
    // flipped.
    for (int i = 0; i < Firmware::BlockSize / 2; ++i) {
        const quint16 uWord = quint16(pRecord[2 * i] | (pRecord[2 * i + 1] << 8));
        uCheck ^= quint16(uWord ^ quint16(i));
    }
    return uCheck;
}

FirmwareFile::HeaderResult FirmwareFile::OpenHeader(const QString &strPath)
{
    Close();
    // Both model values are reset before any check, so a failed open never reports the previous
    // file's model.
    iModelCode = 0;
    iModelIndex = 0;
    strOpenError.clear();
    file.setFileName(strPath);
    const QFileInfo info(strPath);
    if (strPath.isEmpty() || !info.exists())
        return FileMissing;
    if (info.isDir())
        return FileIsFolder;
    if (!file.open(QIODevice::ReadOnly)) {
        strOpenError = file.errorString();
        return FileUnreadable;
    }

    const QByteArray header = file.read(Firmware::HeaderSize);
    // A header shorter than 64 bytes is refused before its magic is looked at.
    if (header.size() < Firmware::HeaderSize)
        return HeaderShort;

    int iBase = 0;
    if (header.startsWith("ZTF_Ky"))
        iBase = NewerFamilyBase;
    else if (header.startsWith("ZTF_Kx"))
        iBase = OlderFamilyBase;
    else
        return HeaderCorrupt;

    // The name must end within the header; one that runs to byte 63 names nothing.
    const int iNul = header.indexOf('\0', 6);
    if (iNul < 0)
        return ModelUnknown;
    // The model name runs from byte 6 up to the first NUL; an index of zero or less means no known
    // model.
    const int iIndex = modelIndexForFirmwareName(header.mid(6, iNul - 6));
    if (iIndex <= 0)
        return ModelUnknown;

    iModelIndex = iIndex;
    iModelCode = ::modelCode(iBase, iIndex);
    qCDebug(lcFirmwareFile).noquote() << QStringLiteral("firmware for %1").arg(iModelCode, 4, 16, QLatin1Char('0'));
    return HeaderOk;
}

QString FirmwareFile::messageFor(HeaderResult result, const QString &strPath, const QString &strReason)
{
    switch (result) {
    case HeaderOk: break;
    case FileMissing: return QCoreApplication::translate("FirmwareFile", "File does not exist!");
    case FileIsFolder:
        return QCoreApplication::translate("FirmwareFile", "%1 is a folder: choose a firmware file (.ztf) in it.")
            .arg(strPath);
    case FileUnreadable:
        return QCoreApplication::translate("FirmwareFile", "%1 cannot be read: %2").arg(strPath, strReason);
    case HeaderShort: return QCoreApplication::translate("FirmwareFile", "Invalid file!");
    case HeaderCorrupt: return QCoreApplication::translate("FirmwareFile", "Corrupt firmware file!");
    case ModelUnknown: return QCoreApplication::translate("FirmwareFile", "unknown model!");
    }
    return QString();
}

FirmwareFile::ImageResult FirmwareFile::LoadImage()
{
    image_.clear();
    uBlockCount = 0;
    // A sequential device cannot seek, but its read position already lies past the header that
    // OpenHeader read.
    if (!file.isOpen() || (!file.isSequential() && !file.seek(Firmware::HeaderSize)))
        return ImageUnreadable;
    // Reading no more than the limit itself tells a too-big image apart without
    // trusting the reported size (a device or a growing file has none).
    image_ = file.read(Firmware::ImageLimit);
    if (image_.size() >= Firmware::ImageLimit) {
        image_.clear();
        return ImageTooLarge;
    }
    // Integer division drops a trailing part shorter than one record, so blockRecord never serves
    // it; for example, 5000 bytes give 4 blocks.
    uBlockCount = quint32(image_.size() / Firmware::BlockSize);
    return ImageOk;
}

void FirmwareFile::Close()
{
    image_.clear();
    // squeeze also returns the buffer's memory, not just its length.
    image_.squeeze();
    uBlockCount = 0;
    if (file.isOpen())
        file.close();
}

const uchar *FirmwareFile::blockRecord(quint32 uIndex) const
{
    if (uIndex >= uBlockCount)
        return nullptr;
    // Record uIndex starts at uIndex × 1028 bytes into the image, so block 2 starts at byte 2056.
    return reinterpret_cast<const uchar *>(image_.constData()) + qsizetype(uIndex) * Firmware::BlockSize;
}
