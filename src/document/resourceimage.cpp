/*
 * Packs a QImage into a flat little-endian blob (magic bytes, seven 32-bit header fields, colour
 * table, raw scan lines) and unpacks it again. Resource pictures under ":/images/" are read
 * through a packed copy at the same name under ":/predecoded/", with a fallback to QImageReader
 * using the format the caller names. readHeader is shared by unpackImage and the size query, so
 * both apply the same bounds and the same exact-length check.
 */
#include "document/resourceimage.h"

#include <QImageReader>
#include <QResource>
#include <QtEndian>

#include <cstring>

namespace {
const char Magic[8] = {'K', 'X', 'I', 'M', 'G', '\0', '\0', '\1'};
// The header fields in stored order; FieldCount is also their number, so HeaderSize follows any
// field added before it.
enum Field { Width, Height, Format, BytesPerLine, DotsX, DotsY, Colours, FieldCount };
// 8 magic bytes plus seven 4-byte fields, which gives 36 bytes.
constexpr int HeaderSize = int(sizeof Magic) + FieldCount * 4;

const QString ImagesPrefix = QStringLiteral(":/images/");
const QString DecodedPrefix = QStringLiteral(":/predecoded/");
}

QByteArray packImage(const QImage &image)
{
    if (image.isNull())
        return QByteArray();
    const QVector<QRgb> colours = image.colorTable();
    const int lines = image.height();
    const int lineBytes = image.bytesPerLine();
    // For example, a 16x16 ARGB32 image with 64 bytes per line and no colour table needs 36 + 0 +
    // 16*64 = 1060 bytes. Every byte is written below, so the array needs no fill.
    QByteArray bytes(HeaderSize + colours.size() * 4 + lines * lineBytes, Qt::Uninitialized);
    char *at = bytes.data();
    std::memcpy(at, Magic, sizeof Magic);
    at += sizeof Magic;
    // The order must match the Field enum, because readHeader reads the fields back by those
    // indices.
    const quint32 fields[FieldCount] = {quint32(image.width()), quint32(lines), quint32(image.format()),
                                        quint32(lineBytes), quint32(image.dotsPerMeterX()),
                                        quint32(image.dotsPerMeterY()), quint32(colours.size())};
    for (quint32 value : fields) {
        qToLittleEndian(value, at);
        at += 4;
    }
    for (QRgb colour : colours) {
        qToLittleEndian(quint32(colour), at);
        at += 4;
    }
    // Whole lines are copied, including any padding past the last pixel, so the stored
    // BytesPerLine is the line length this build's QImage uses.
    for (int y = 0; y < lines; ++y) {
        std::memcpy(at, image.constScanLine(y), size_t(lineBytes));
        at += lineBytes;
    }
    return bytes;
}

namespace {
// The header's fields, when the bytes hold a packed image of that many bytes.
bool readHeader(const char *bytes, qint64 size, quint32 (&fields)[FieldCount])
{
    // Rejects the input before any field is read when it is shorter than the header or the magic
    // differs.
    if (size < HeaderSize || std::memcmp(bytes, Magic, sizeof Magic) != 0)
        return false;
    const char *at = bytes + sizeof Magic;
    for (quint32 &value : fields) {
        value = qFromLittleEndian<quint32>(at);
        at += 4;
    }
    // The products are taken in 64 bits, so two large 32-bit fields cannot wrap around and happen
    // to match size.
    const qint64 colourBytes = qint64(fields[Colours]) * 4;
    const qint64 pixelBytes = qint64(fields[Height]) * fields[BytesPerLine];
    // Each side must be 1 to 4096, the format one QImage knows other than Invalid, and the table
    // at most 256 colours. The total must equal size exactly, so missing or trailing bytes reject
    // the blob; the 1060-byte example passes with width 16, height 16, 64 per line and no colours.
    return fields[Width] != 0 && fields[Width] <= 4096 && fields[Height] != 0 && fields[Height] <= 4096
        && fields[Format] != QImage::Format_Invalid && fields[Format] < QImage::NImageFormats
        && fields[Colours] <= 256 && HeaderSize + colourBytes + pixelBytes == size;
}
}

QImage unpackImage(const QByteArray &bytes)
{
    quint32 fields[FieldCount];
    if (!readHeader(bytes.constData(), bytes.size(), fields))
        return QImage();
    const char *at = bytes.constData() + HeaderSize;
    QImage image{int(fields[Width]), int(fields[Height]), QImage::Format(fields[Format])};
    // The line length this QImage computes must equal the stored one, since the scan-line copy
    // below steps by it.
    if (image.isNull() || image.bytesPerLine() != int(fields[BytesPerLine]))
        return QImage();
    QVector<QRgb> colours{};
    colours.resize(int(fields[Colours]));
    for (QRgb &colour : colours) {
        colour = qFromLittleEndian<quint32>(at);
        at += 4;
    }
    // An empty table is not set, so formats without a palette keep the image's own state.
    if (!colours.isEmpty())
        image.setColorTable(colours);
    image.setDotsPerMeterX(int(fields[DotsX]));
    image.setDotsPerMeterY(int(fields[DotsY]));
    // These reads stay inside the bytes because readHeader matched the total against Height times
    // BytesPerLine, and that line length equals this image's.
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(image.scanLine(y), at, size_t(image.bytesPerLine()));
        at += image.bytesPerLine();
    }
    return image;
}

QSize readResourceImageSize(const QString &path, const QByteArray &format)
{
    if (path.startsWith(ImagesPrefix)) {
        // The copies are stored uncompressed: the header is read in place.
        const QResource decoded(DecodedPrefix + path.mid(ImagesPrefix.size()));
        quint32 fields[FieldCount];
        // A missing copy, a compressed one or a bad header falls through to QImageReader on the
        // original path.
        if (decoded.isValid() && decoded.compressionAlgorithm() == QResource::NoCompression
            && readHeader(reinterpret_cast<const char *>(decoded.data()), decoded.size(), fields))
            return QSize(int(fields[Width]), int(fields[Height]));
    }
    // size() gives an invalid QSize when the file is missing or the reader cannot tell the size.
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

QImage readResourceImage(const QString &path, const QByteArray &format)
{
    if (path.startsWith(ImagesPrefix)) {
        const QResource decoded(DecodedPrefix + path.mid(ImagesPrefix.size()));
        if (decoded.isValid()) {
            // uncompressedData() is used here, so a compressed copy is still read; a blob that
            // unpackImage rejects falls back to the file.
            const QImage image = unpackImage(decoded.uncompressedData());
            if (!image.isNull())
                return image;
        }
    }
    // Read as the format its name gives: probing the contents would load every image plugin.
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
