#include "app/resourceicon.h"

#include "document/resourceimage.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

QIcon resourceIcon(const QString &path)
{
    const QByteArray format = QFileInfo(path).suffix().toLatin1().toUpper();
    QIcon icon;
    if (format == "PNG") {
        // One picture, mostly already decoded by the build.
        const QImage image = readResourceImage(path, format);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
        return icon;
    }
    // An .ico file holds several sizes: each becomes one size of the icon.
    QImageReader reader(path, format);
    // Trust the name: probing the contents would load every image plugin.
    reader.setAutoDetectImageFormat(false);
    do {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    return icon;
}
