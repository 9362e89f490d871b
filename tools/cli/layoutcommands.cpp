// Layout commands: the upload sentences, a drawn page, the pre-flight check and save.
#include "clicontext.h"
#include "commands.h"

#include "catalog/catalogstate.h"
#include "catalog/fieldcatalog.h"
#include "document/layoutcheck.h"
#include "document/layout.h"
#include "document/layoutfile.h"
#include "document/layoutsentences.h"
#include "link/sentenceframing.h"
#include "render/elementpainter.h"

#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>

#include <cstdio>

namespace {

// Loads a layout as the editor opens it; false (message printed) when it cannot.
// What the load mended is printed on standard error as "FILE:LINE: text",
// the form editors and scripts know from compilers.
bool loadLayoutFile(CliContext &cli, Layout &doc, const QString &path)
{
    // The path is checked before anything is read. A missing file, a folder or a device ends here
    // with ExitBadFile, so the layout reader only ever sees a plain file or a named pipe.
    const QString problem = CliContext::inputProblem(path, QStringLiteral("a layout file"));
    if (!problem.isEmpty()) {
        cli.fail(ExitBadFile, problem);
        return false;
    }
    QString message;
    QList<LayoutLoadWarning> warnings;
    // Warnings are collected even when the read fails and are printed before the failure message.
    // A file that could not be opened still shows what the loader noticed before giving up.
    const bool bRead = ReadLayoutWithWarnings(doc, path, &message, nullptr, &warnings);
    for (const LayoutLoadWarning &warning : qAsConst(warnings))
        cli.err << path << ':' << warning.iLine << ": " << warning.text << '\n';
    // Flushed so the warnings reach standard error now, ahead of the command's own output or an
    // upload that follows.
    cli.err.flush();
    if (!bRead) {
        // The reader may fail without giving a reason. The path then stands in a message of its
        // own, so the user always learns which file failed.
        cli.fail(ExitBadFile, message.isEmpty() ? QStringLiteral("%1: cannot read the layout").arg(path) : message);
        return false;
    }
    return true;
}

// The one file argument of a layout command.
bool takeOneFile(CliContext &cli, const QStringList &args, QString *path)
{
    // Leftover "--" options are reported first. "a.ztl --foo" is therefore a usage error about
    // --foo, not about the number of files.
    if (!cli.rejectUnknownOptions(args))
        return false;
    // No argument and two or more arguments are both usage errors, each with its own message.
    if (args.size() != 1) {
        cli.fail(ExitUsage, args.isEmpty() ? QStringLiteral("a layout file is needed (see --help)")
                                           : QStringLiteral("one layout file only (see --help)"));
        return false;
    }
    *path = args.first();
    return true;
}

// Callers keep iPage within 0..PageCount-1: runRender checks --page, and the sheet loop counts up
// to PageCount.
QImage drawPage(Layout &doc, int iPage, float fZoom, bool bWatermark)
{
    // Drawn exactly as the editor's page canvas draws it.
    return renderPage(doc.elementList, iPage, fZoom, bWatermark);
}

} // namespace

// The file argument is checked before the catalog and then the layout are read, so a usage error
// touches no file. Any nonzero result is already printed, which lets callers write "if (const int
// code = ...) return code".
int openLayoutArgument(CliContext &cli, const QStringList &args, Layout &doc)
{
    QString path;
    if (!takeOneFile(cli, args, &path))
        return ExitUsage;
    if (!cli.loadCatalog())
        return ExitBadFile;
    if (!loadLayoutFile(cli, doc, path))
        return ExitBadFile;
    return ExitOk;
}

int runLayoutSentences(CliContext &cli, QStringList args)
{
    // Taken before openLayoutArgument, because takeOneFile rejects any "--" argument still in the
    // list.
    const bool bFramed = CliContext::takeFlag(args, QStringLiteral("--framed"));
    Layout doc;
    if (const int code = openLayoutArgument(cli, args, doc))
        return code;
    // No bodies means nothing to send. This gives the same exit code and message as send-layout.
    const QStringList bodies = layoutSentences(doc);
    if (bodies.isEmpty())
        return cli.fail(ExitNothingToSend, QStringLiteral("Layout has no elements!"));
    if (!bFramed) {
        cli.printBodies(bodies);
        return ExitOk;
    }
    QByteArray lines;
    // Each body becomes 8-bit bytes and is framed. printBytes writes the lines as they are, so
    // nothing is encoded again on the way out.
    for (const QString &body : bodies)
        lines += frameSentence(body.toLatin1());
    cli.printBytes(lines);
    return ExitOk;
}

int runRender(CliContext &cli, QStringList args)
{
    bool present = false, missing = false;
    // Every option is removed before takeOneFile, so only the layout file may remain. "-o"
    // missing, given without a value, or given an empty value are all usage errors.
    const QString output = CliContext::takeValue(args, QStringLiteral("-o"), &present, &missing);
    if (!present || missing || output.isEmpty())
        return cli.fail(ExitUsage, QStringLiteral("render needs -o OUT.png (see --help)"));
    const QString pageText = CliContext::takeValue(args, QStringLiteral("--page"), &present, &missing);
    const bool bPage = present;
    const QString zoomText = CliContext::takeValue(args, QStringLiteral("--zoom"), &present, &missing);
    const bool bZoom = present;
    const bool bSheet = CliContext::takeFlag(args, QStringLiteral("--sheet"));
    const bool bWatermark = !CliContext::takeFlag(args, QStringLiteral("--no-watermark"));
    QString path;
    if (!takeOneFile(cli, args, &path))
        return ExitUsage;
    // Exactly one of --page and --sheet is accepted: both and neither are rejected alike.
    if (bPage == bSheet)
        return cli.fail(ExitUsage, QStringLiteral("render needs either --page N or --sheet"));
    bool ok = true;
    // For --sheet the page stays 0 and ok stays true. "--page x" fails toInt (ok false) and is
    // rejected, as is a negative number.
    const int iPage = bPage ? pageText.toInt(&ok) : 0;
    if (!ok || iPage < 0 || iPage >= PageCount)
        return cli.fail(ExitUsage, QStringLiteral("--page takes a page number from 0 to 15"));
    const float fZoom = bZoom ? zoomText.toFloat(&ok) : 2.0f;
    // Written as a negation so that a NaN, which fails every comparison, is rejected along with
    // 0.5 or 9.
    if (!ok || !(fZoom >= 1.0f && fZoom <= 8.0f))
        return cli.fail(ExitUsage, QStringLiteral("--zoom takes a number from 1 to 8"));
    // Names and data types of the fields come from the catalog, as in the editor;
    // without one the fields are drawn with their sample values only.
    if (QFileInfo(cli.catalogFile).isFile() && !cli.loadCatalog())
        return ExitBadFile;

    Layout doc;
    if (!loadLayoutFile(cli, doc, path))
        return ExitBadFile;

    QImage result;
    if (bPage) {
        result = drawPage(doc, iPage, fZoom, bWatermark);
    } else {
        // Four rows of four pages, each with its number and name below it.
        const QImage first = drawPage(doc, 0, fZoom, bWatermark);
        // Page 0 sets every cell's size. For a 400x300 page, cellW is 412 and cellH is 300+22+12 =
        // 334, so the sheet is 4*412+12 = 1660 by 4*334+12 = 1348 pixels.
        const int gap = 12;
        const int caption = 22;
        const int cellW = first.width() + gap;
        const int cellH = first.height() + caption + gap;
        result = QImage(4 * cellW + gap, 4 * cellH + gap, QImage::Format_ARGB32_Premultiplied);
        result.fill(QColor(236, 236, 236));
        QPainter sheet(&result);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        sheet.setFont(font);
        for (int page = 0; page < PageCount; ++page) {
            // Four columns. Page 5 lands in column 1, row 1, at x = 12+412 = 424 and y = 12+334 =
            // 346.
            const int x = gap + (page % 4) * cellW;
            const int y = gap + (page / 4) * cellH;
            // Page 0 is already drawn for the sizes and is reused, not drawn twice.
            sheet.drawImage(x, y, page == 0 ? first : drawPage(doc, page, fZoom, bWatermark));
            QString label = QStringLiteral("%1").arg(page);
            if (!doc.page(page).strPageName.isEmpty())
                label += QStringLiteral("  ") + doc.page(page).strPageName;
            if (doc.page(page).iDisabled)
                label += QStringLiteral("  (disabled)");
            sheet.setPen(Qt::black);
            // The caption sits 3 pixels below the page, in a box as wide as the page and 19 pixels
            // high.
            sheet.drawText(QRect(x, y + first.height() + 3, first.width(), caption - 3),
                           Qt::AlignLeft | Qt::AlignTop, label);
        }
    }
    return cli.writePicture(result, output);
}

int runCheck(CliContext &cli, QStringList args)
{
    Layout doc;
    if (const int code = openLayoutArgument(cli, args, doc))
        return code;
    // openLayoutArgument succeeded only with exactly one argument left, and args is unchanged, so
    // its first entry is the layout file.
    const QString path = args.first();
    const QList<LayoutFinding> findings = checkLayout(doc, fieldCatalog, cli.modelId);
    if (cli.bJson) {
        QJsonArray list;
        for (const LayoutFinding &f : findings) {
            QJsonObject o{{"code", f.code}, {"text", f.text}};
            // A negative element or page index means the finding belongs to none, and the key is
            // then left out of the JSON object.
            if (f.iElement >= 0)
                o.insert("element", f.iElement);
            if (f.iPage >= 0)
                o.insert("page", f.iPage);
            list.append(o);
        }
        cli.printJson(QJsonObject{{"file", path}, {"model", cli.modelId}, {"findings", list}});
    } else {
        for (const LayoutFinding &f : findings)
            cli.out << f.code << ": " << f.text << '\n';
        if (findings.isEmpty())
            cli.out << "nothing to fix\n";
        cli.out.flush();
    }
    // Any finding gives ExitFindings, in JSON and in text mode alike, so scripts can test the exit
    // code alone.
    return findings.isEmpty() ? ExitOk : ExitFindings;
}

int runSave(CliContext &cli, QStringList args)
{
    bool present = false, missing = false;
    const QString output = CliContext::takeValue(args, QStringLiteral("-o"), &present, &missing);
    if (!present || missing || output.isEmpty())
        return cli.fail(ExitUsage, QStringLiteral("save needs -o OUT.ztl (see --help)"));
    QString path;
    if (!takeOneFile(cli, args, &path))
        return ExitUsage;
    // Field names and data types come from the catalog, as in the editor.
    if (QFileInfo(cli.catalogFile).isFile() && !cli.loadCatalog())
        return ExitBadFile;
    Layout doc;
    if (!loadLayoutFile(cli, doc, path))
        return ExitBadFile;
    QString message;
    // A failed write gives ExitWriteFailed with the writer's own message.
    if (!WriteLayoutFile(doc, output, &message))
        return cli.fail(ExitWriteFailed, message);
    return ExitOk;
}
