#include "app/resourceicon.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

QIcon resourceIcon(const QString &path)
{
    const QByteArray format = QFileInfo(path).suffix().toLatin1().toUpper();
    QIcon icon;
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
