// Pictures of the program's resource tree, read the way the program reads them.
//
// Every PNG picture under ":/images/" also lies under ":/predecoded/" as the
// image the PNG reader makes of it, decoded once by the build. Reading that
// copy costs a copy of a few kilobytes instead of a PNG decoder, and spares
// the look-up of every image plugin that the first decoder makes: start-up
// reads some thirty pictures before the window shows.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The image at a resource path such as ":/images/Disk.png", in the given
// format: from its decoded copy when there is one, else from the file.
QImage readResourceImage(const QString &path, const QByteArray &format);
// Its size, without decoding it; invalid when there is no such picture.
QSize readResourceImageSize(const QString &path, const QByteArray &format);

// The decoded copy's bytes: size, format, line length, resolution, colour
// table and pixels, as this build's image type holds them.
QByteArray packImage(const QImage &image);
// The image again; a null image for bytes that are not a packed image.
QImage unpackImage(const QByteArray &bytes);
