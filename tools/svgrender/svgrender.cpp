// svgrender: turns one of our SVG drawings into the PNG or ICO picture that
// the editor loads from its resources. Run by the build, once per picture.
//
//   svgrender [--size WxH] [--mono] [--predecoded FILE] input.svg output.png|output.ico
//
// The picture takes the drawing's own width and height unless --size is
// given. --mono makes a two-level picture for the instrument preview: each
// pixel becomes transparent, black or white, so shapes drawn on the pixel
// grid stay crisp on the instrument's monochrome screen. Any warning of the
// SVG reader (an unresolved reference, a broken link) fails the run.
// --predecoded also writes the picture as the editor's reader decodes it from
// the file just written, for the editor to read without decoding. The
// reader ignores some SVG without a word (clip paths, filters, masks): the
// drawings keep to SVG Tiny 1.2, which it draws in full.

#include "document/resourceimage.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>
#include <QtGlobal>

#include <cstdio>
#include <vector>

namespace {

bool readingSvg = false;
bool svgWarningSeen = false;

// Start-up chatter of the toolkit (no runtime directory and the like) is
// dropped; while a drawing is read, any warning counts against it.
void noteWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (!readingSvg && type != QtCriticalMsg && type != QtFatalMsg)
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        svgWarningSeen = true;
    std::fprintf(stderr, "svgrender: %s\n", qPrintable(text));
}

int fail(const QString &text)
{
    std::fprintf(stderr, "svgrender: %s\n", qPrintable(text));
    return 1;
}

// Half coverage or more is ink; ink takes black or white by its lightness.
void makeTwoLevel(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (qAlpha(pixel) < 128) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            // Premultiplied: bring the colour back to full strength before judging it.
            const QRgb plain = qUnpremultiply(pixel);
            line[x] = qGray(plain) < 128 ? qRgba(0, 0, 0, 255) : qRgba(255, 255, 255, 255);
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(noteWarnings);
    // Runs inside the build, where there is no display.
    std::vector<char *> args(argv, argv + argc);
    char platformOption[] = "-platform";
    char platformName[] = "offscreen";
    args.insert(args.begin() + 1, {platformOption, platformName});
    int appArgc = int(args.size());
    args.push_back(nullptr);
    QGuiApplication app(appArgc, args.data());

    QStringList rest = app.arguments().mid(1);
    QSize size;
    bool mono = false;
    QString predecoded;
    while (!rest.isEmpty() && rest.first().startsWith("--")) {
        const QString option = rest.takeFirst();
        if (option == "--mono") {
            mono = true;
        } else if (option == "--predecoded" && !rest.isEmpty()) {
            predecoded = rest.takeFirst();
        } else if (option == "--size" && !rest.isEmpty()) {
            const auto match = QRegularExpression("^(\\d{1,4})x(\\d{1,4})$").match(rest.takeFirst());
            if (!match.hasMatch())
                return fail("--size wants WIDTHxHEIGHT");
            size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        } else {
            return fail("unknown option " + option);
        }
    }
    if (rest.size() != 2)
        return fail("usage: svgrender [--size WxH] [--mono] [--predecoded FILE] input.svg output.png|output.ico");
    const QString input = rest.at(0);
    const QString output = rest.at(1);

    readingSvg = true;
    QSvgRenderer renderer(input);
    if (!renderer.isValid())
        return fail("cannot read " + input);
    if (svgWarningSeen)
        return fail(input + " uses SVG the renderer cannot draw");
    if (size.isEmpty())
        size = renderer.defaultSize();
    if (size.isEmpty() || size.width() > 1024 || size.height() > 1024)
        return fail(input + " has no usable width and height");

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    if (svgWarningSeen)
        return fail(input + " uses SVG the renderer cannot draw");
    if (mono)
        makeTwoLevel(image);

    // Written aside and renamed into place, so that a failed run never
    // leaves a half-written picture that the build would take as done.
    // Unbuffered: a write that fails only in the flush of commit() would not
    // stop the commit, and an empty picture would take the place of the old.
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail("cannot write " + output + ": " + file.errorString());
    QImageWriter writer(&file, QFileInfo(output).suffix().toLower().toLatin1());
    // Straight alpha for the file; the ICO writer wants it too.
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32)))
        return fail("cannot write " + output + ": " + writer.errorString());
    if (!file.commit())
        return fail("cannot write " + output + ": " + file.errorString());
    if (!predecoded.isEmpty()) {
        // Read back the way the editor reads it, so that both copies give the same image.
        QImageReader reader(output, QFileInfo(output).suffix().toLower().toLatin1());
        reader.setAutoDetectImageFormat(false);
        const QImage decoded = reader.read();
        if (decoded.isNull())
            return fail("cannot read back " + output + ": " + reader.errorString());
        QSaveFile raw(predecoded);
        const QByteArray packed = packImage(decoded);
        if (!raw.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || raw.write(packed) != packed.size() || !raw.commit())
            return fail("cannot write " + predecoded + ": " + raw.errorString());
    }
    return 0;
}
