#include "app/resourceicon.h"

#include "document/resourceimage.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QVector>

namespace {
// The sizes the build draws a command's icon in (src/resources/resources.cmake):
// its own 32 x 32, and the others each in a folder of that name.
constexpr int CommandIconSize = 32;
constexpr int DrawnSizes[] = {16, 24, 48};

// One picture of an icon; its size is read from its header when first wanted
// unless it is known.
struct Picture {
    QString file;
    QSize size;
};

class PictureIconEngine : public QIconEngine
{
public:
    // bNearestBelow: a picture at most two pixels smaller than asked is shown
    // as it is, sharper than a larger one scaled down. Else the toolkit's rule.
    PictureIconEngine(QVector<Picture> icons, bool mirrored, bool nearestBelow)
        : pictures(std::move(icons)), bMirrored(mirrored), bNearestBelow(nearestBelow)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        for (int chosen = best(size); chosen >= 0; chosen = best(size)) {
            const QSize fit = fitted(pictures.at(chosen).size, size);
            // A greyed picture follows the palette, as the toolkit's own icons do.
            const Made key{chosen, fit.width(), fit.height(), int(mode),
                           mode == QIcon::Normal ? 0 : QGuiApplication::palette().cacheKey()};
            const auto known = made.constFind(key);
            if (known != made.constEnd())
                return *known;
            const QImage image = read(chosen);
            if (image.isNull()) {
                // A picture that cannot be read is forgotten, and the next best one taken.
                pictures[chosen].size = QSize(0, 0);
                continue;
            }
            QPixmap picture = QPixmap::fromImage(image);
            if (picture.size() != fit)
                picture = picture.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            if (mode != QIcon::Normal) {
                QStyleOption option(0);
                option.palette = QGuiApplication::palette();
                const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, picture, &option);
                if (!generated.isNull())
                    picture = generated;
            }
            made.insert(key, picture);
            return picture;
        }
        return QPixmap();
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int chosen = best(size);
        return chosen < 0 ? QSize() : fitted(pictures.at(chosen).size, size);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        QList<QSize> available;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (int i = 0; i < pictures.size(); ++i)
                if (!sizeOf(i).isEmpty())
                    available << pictures.at(i).size;
        return available;
    }
    QIconEngine *clone() const override { return new PictureIconEngine(*this); }
    void virtual_hook(int id, void *data) override
    {
        // Asked before the first drawing: the pictures are known to exist.
        if (id == IsNullHook) {
            *static_cast<bool *>(data) = pictures.isEmpty();
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    struct Made {
        int picture, width, height, mode;
        qint64 palette;
        bool operator==(const Made &o) const
        {
            return picture == o.picture && width == o.width && height == o.height && mode == o.mode
                && palette == o.palette;
        }
    };
    friend uint qHash(const Made &key, uint seed)
    {
        return ::qHash(key.palette, seed) ^ uint(((key.picture * 31 + key.width) * 31 + key.height) * 7 + key.mode);
    }

    // A picture larger than asked is shown scaled down to fit, keeping its shape.
    static QSize fitted(QSize picture, const QSize &size)
    {
        if (picture.width() > size.width() || picture.height() > size.height())
            picture.scale(size, Qt::KeepAspectRatio);
        return picture;
    }
    // From the picture's header: nothing is decoded to choose one.
    const QSize &sizeOf(int index) const
    {
        Picture &picture = pictures[index];
        if (!picture.size.isValid()) {
            picture.size = readResourceImageSize(picture.file, "PNG");
            if (!picture.size.isValid())
                picture.size = QSize(0, 0);   // no such picture: never chosen
        }
        return picture.size;
    }
    QImage read(int index) const
    {
        const QImage image = readResourceImage(pictures.at(index).file, "PNG");
        return bMirrored ? image.mirrored(true, false) : image;
    }
    int best(const QSize &size) const
    {
        int chosen = -1;
        if (bNearestBelow) {
            for (int i = 0; i < pictures.size(); ++i) {
                const QSize picture = sizeOf(i);
                if (!picture.isEmpty() && picture.width() <= size.width() && picture.height() <= size.height()
                    && picture.width() >= size.width() - 2 && picture.height() >= size.height() - 2
                    && (chosen < 0 || picture.width() > pictures.at(chosen).size.width()))
                    chosen = i;
            }
            if (chosen >= 0)
                return chosen;
        }
        const qint64 wanted = qint64(size.width()) * size.height();
        qint64 chosenArea = 0;
        for (int i = 0; i < pictures.size(); ++i) {
            const QSize picture = sizeOf(i);
            if (picture.isEmpty())
                continue;
            const qint64 area = qint64(picture.width()) * picture.height();
            const bool better = chosen < 0 || (qMin(area, chosenArea) >= wanted ? area < chosenArea : area > chosenArea);
            if (better) {
                chosen = i;
                chosenArea = area;
            }
        }
        return chosen;
    }

    mutable QVector<Picture> pictures;
    bool bMirrored = false;
    bool bNearestBelow = false;
    QHash<Made, QPixmap> made;
};
}

QIcon commandIcon(const QString &name, bool mirrored)
{
    // The sizes are the build's: nothing is looked up before the icon is drawn.
    QVector<Picture> pictures{Picture{QStringLiteral(":/images/") + name, QSize(CommandIconSize, CommandIconSize)}};
    for (int size : DrawnSizes)
        pictures.append(Picture{QStringLiteral(":/images/%1/%2").arg(size).arg(name), QSize(size, size)});
    return QIcon(new PictureIconEngine(pictures, mirrored, true));
}

QIcon resourceIcon(const QString &path)
{
    const QByteArray format = QFileInfo(path).suffix().toLatin1().toUpper();
    if (format == "PNG") {
        if (!QFileInfo::exists(path))
            return QIcon();
        return QIcon(new PictureIconEngine({Picture{path, QSize()}}, false, false));
    }
    // An .ico file holds several sizes: each becomes one size of the icon.
    QIcon icon;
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
