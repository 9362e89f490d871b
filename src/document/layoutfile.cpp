#include "document/layoutfile.h"

#include "catalog/catalogstate.h"
#include "catalog/fieldcatalog.h"
#include "common/wholefile.h"
#include "document/layout.h"
#include "document/layoutcheck.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextCodec>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

// The file's messages share one translation context.
struct LayoutFile {
    Q_DECLARE_TR_FUNCTIONS(LayoutFile)
};

// A reason from the system or the parser goes into a sentence that ends in
// its own full stop: one of its own would make two.
QString reasonText(const QString &reason)
{
    QString text = reason.trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// Six significant digits, general form, no trailing zeros: 0, 1.5, 1e+06.
QString floatText(float value)
{
    return QString::number(double(value), 'g', 6);
}

// Characters XML 1.0 cannot carry, even escaped, become blanks; otherwise a
// page name typed with one would make the saved file unreadable.
QString xmlSafeText(const QString &text)
{
    QString out = text;
    for (int i = 0; i < out.size(); ++i) {
        const ushort c = out.at(i).unicode();
        const bool control = c < 0x20 && c != '\t' && c != '\n' && c != '\r';
        bool badSurrogate = false;
        if (QChar::isHighSurrogate(c))
            badSurrogate = i + 1 >= out.size() || !out.at(i + 1).isLowSurrogate();
        else if (QChar::isLowSurrogate(c))
            badSurrogate = i == 0 || !out.at(i - 1).isHighSurrogate();
        if (control || badSurrogate || c == 0xFFFE || c == 0xFFFF)
            out[i] = QLatin1Char(' ');
    }
    return out;
}

// Numbers read from a file: text that is not a number reads as 0.
int readInt(const QXmlStreamAttributes &attrs, const char *name, int missing)
{
    const QLatin1String key(name);
    if (!attrs.hasAttribute(key))
        return missing;
    return attrs.value(key).toInt();
}

unsigned readUInt(const QXmlStreamAttributes &attrs, const char *name)
{
    return attrs.value(QLatin1String(name)).toUInt();
}

double readNumber(const QXmlStreamAttributes &attrs, const char *name, bool *present = nullptr)
{
    const QLatin1String key(name);
    if (present)
        *present = attrs.hasAttribute(key);
    bool ok = false;
    const double v = attrs.value(key).trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// A number truncated toward zero, kept inside the int range.
int truncatedInt(double v)
{
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

float readFloat(const QXmlStreamAttributes &attrs, const char *name)
{
    bool ok = false;
    const float v = attrs.value(QLatin1String(name)).toFloat(&ok);
    return ok && std::isfinite(v) ? v : 0.0f;
}

// Older files name the trigger by its number counted from 1: 2 ^ (t - 1), truncated.
int triggerFromNumber(double t)
{
    const double value = std::pow(2.0, t - 1.0);
    if (!(value >= 1.0) || value >= 4294967296.0)
        return 0;
    return int(unsigned(value));
}

void readPage(Layout &doc, const QXmlStreamAttributes &attrs)
{
    const int iPage = readInt(attrs, "PageID", 0);
    if (iPage < 0 || iPage >= PageCount)
        return;
    PageAttributes &page = doc.pages[iPage];
    page.strPageName = attrs.value(QLatin1String("Name")).toString();
    bool hasTrigger = false;
    const double t = readNumber(attrs, "Trigger", &hasTrigger);
    if (hasTrigger)
        page.iTrigger = triggerFromNumber(t);
    if (attrs.hasAttribute(QLatin1String("PageTrig")))
        page.iTrigger = readInt(attrs, "PageTrig", 0);
    page.iDisabled = readInt(attrs, "Disabled", 0);
}

// The number as the file would give it back: 1e+38, -5, 0.25.
QString rangeText(float value)
{
    return QString::number(double(value), 'g', 6);
}

void readObject(Layout &doc, const QXmlStreamAttributes &attrs, int iLine, QList<LayoutLoadWarning> *warnings)
{
    const int kind = readInt(attrs, "ID", 0);
    const int x = truncatedInt(readNumber(attrs, "X"));
    const int y = truncatedInt(readNumber(attrs, "Y"));
    const int w = readInt(attrs, "W", 0);
    const int h = readInt(attrs, "H", 0);
    const unsigned screens = readUInt(attrs, "Screens");
    const int fieldIdAttr = readInt(attrs, "FieldID", -1);
    const int sequence = readInt(attrs, "Field", -1);
    const unsigned attrib = readUInt(attrs, "Attrib");
    const float rangeMin = readFloat(attrs, "RangeMin");
    const float rangeMax = readFloat(attrs, "RangeMax");

    const int iElement = doc.NewElement(kind);
    Kxelement *element = doc.elementList.at(iElement);
    element->SetSizeUnchecked(w, h);
    element->SetFieldId(sequence != -1 ? fieldCatalog.IdForSequence(sequence) : fieldIdAttr);
    element->SetAttrib(attrib);
    // What the editor itself could never have made is mended as its own
    // dialogs would have it, so that what is drawn, checked, saved and sent
    // agree: pages beyond the sixteen (drawn nowhere), a Large font the
    // field forbids, a range beyond what the properties dialog accepts.
    element->SetScreens(screens & AllPagesMask);
    const bool bLargeForbidden = Kxelement::LargeFontForbidden(element->EffectiveCaps(), attrib);
    if (bLargeForbidden)
        element->SetFontBits(Attrib::FontNormal);
    element->SetRangeMin(ElementRange::bounded(rangeMin));
    element->SetRangeMax(ElementRange::bounded(rangeMax));
    element->Refit();
    // The position is kept inside the screen with the size the rules gave, so
    // that what is drawn, saved and sent agree from the first save on.
    element->FitToScreen();
    element->SetPosi(QPoint(x, y));

    if (!warnings)
        return;
    const QString who = elementName(*element, fieldCatalog);
    const auto warn = [&](LayoutLoadWarning::Fix fix, const QString &text) {
        warnings->append({fix, iLine, iElement, text});
    };
    if (screens & ~AllPagesMask) {
        if (element->GetScreens() == 0)
            warn(LayoutLoadWarning::Fix::PagesBeyondSixteen,
                 LayoutFile::tr("%1 was on no page of the sixteen (Screens %2): it is on no page now, "
                                "and neither saved nor sent.")
                     .arg(who, QString::number(screens)));
        else
            warn(LayoutLoadWarning::Fix::PagesBeyondSixteen,
                 LayoutFile::tr("%1 was also on pages beyond the sixteen (Screens %2): those were dropped, "
                                "and it is %3 now.")
                     .arg(who, QString::number(screens), elementPagesText(element->GetScreens())));
    }
    if (bLargeForbidden)
        warn(LayoutLoadWarning::Fix::LargeFontForbidden,
             LayoutFile::tr("%1 had the large font, which its field does not allow: it has the normal font now.")
                 .arg(who));
    if (element->GetRangeMin() != rangeMin || element->GetRangeMax() != rangeMax)
        warn(LayoutLoadWarning::Fix::RangeOutOfBounds,
             LayoutFile::tr("%1 had the range %2 to %3, beyond %4 to %5: it is %6 to %7 now.")
                 .arg(who, rangeText(rangeMin), rangeText(rangeMax), rangeText(float(-ElementRange::Limit)),
                      rangeText(float(ElementRange::Limit)), rangeText(element->GetRangeMin()),
                      rangeText(element->GetRangeMax())));
}

// The pages and elements of the layout XML: the root first, whatever its name,
// then its children. Pages the XML leaves out get the defaults, not what the
// layout held before. The stream reader reads element by element (so what
// precedes an error stays read), does not recurse on deep nesting and limits
// entity expansion. Text without a root is an error too. False on any error;
// the reader then holds its line and complaint.
bool readLayoutXml(Layout &doc, QXmlStreamReader &xml, QList<LayoutLoadWarning> *warnings)
{
    doc.ClearLayout();
    for (int i = 0; i < PageCount; ++i) {
        doc.pages[i] = PageAttributes();
        doc.pages[i].iPage = i;
    }
    bool bRootSeen = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (!bRootSeen) {
            bRootSeen = true;
            continue;
        }
        const QStringRef name = xml.name();
        if (name == QLatin1String("Page"))
            readPage(doc, xml.attributes());
        else if (name == QLatin1String("Object"))
            readObject(doc, xml.attributes(), int(xml.lineNumber()), warnings);
        // Only the root's children count; whatever is inside them is skipped.
        xml.skipCurrentElement();
    }
    if (!xml.hasError() && !bRootSeen)
        xml.raiseError(LayoutFile::tr("no layout in the file"));
    return !xml.hasError();
}

// Layout files are written in UTF-8; older ones came from Windows in its
// Western 8-bit encoding. Bytes that are not valid UTF-8 are read as that.
QString decodeLayoutBytes(const QByteArray &bytes)
{
    QTextCodec *utf8 = QTextCodec::codecForMib(106);
    QTextCodec *byBom = QTextCodec::codecForUtfText(bytes, nullptr);
    if (byBom && byBom != utf8) {
        return byBom->toUnicode(bytes);
    }
    QTextCodec::ConverterState state;
    const QString text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    if (QTextCodec *windows = QTextCodec::codecForName("Windows-1252"))
        return windows->toUnicode(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace

QString defaultLayoutName()
{
    return QDir::homePath() + QDir::separator() + QStringLiteral("layout.ztl");
}

QString layoutSaveName(const QString &chosen)
{
    if (chosen.endsWith(QLatin1String(".ztl")) || chosen.endsWith(QLatin1String(".xml")))
        return chosen;
    return chosen + QLatin1String(".ztl");
}

QByteArray LayoutBytes(const Layout &doc)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.setCodec("UTF-8");
    xml.writeStartElement(QStringLiteral("ZephrotecLayout"));
    for (int i = 0; i < PageCount; ++i) {
        const PageAttributes &page = doc.pages[i];
        xml.writeEmptyElement(QStringLiteral("Page"));
        xml.writeAttribute(QStringLiteral("PageID"), QString::number(i));
        xml.writeAttribute(QStringLiteral("Name"), xmlSafeText(page.strPageName));
        xml.writeAttribute(QStringLiteral("PageTrig"), QString::number(page.iTrigger));
        xml.writeAttribute(QStringLiteral("Disabled"), QString::number(page.iDisabled));
    }
    for (const Kxelement *element : qAsConst(doc.elementList)) {
        // On no page of the sixteen: deleted, as layoutSentences has it.
        const unsigned screens = element->GetScreens() & AllPagesMask;
        if (screens == 0)
            continue;
        xml.writeEmptyElement(QStringLiteral("Object"));
        xml.writeAttribute(QStringLiteral("ID"), QString::number(element->GetKind()));
        xml.writeAttribute(QStringLiteral("X"), QString::number(element->GetPosi().x()));
        xml.writeAttribute(QStringLiteral("Y"), QString::number(element->GetPosi().y()));
        xml.writeAttribute(QStringLiteral("W"), QString::number(element->GetSize().width()));
        xml.writeAttribute(QStringLiteral("H"), QString::number(element->GetSize().height()));
        xml.writeAttribute(QStringLiteral("Screens"), QString::number(screens));
        xml.writeAttribute(QStringLiteral("FieldID"), QString::number(element->GetFieldId()));
        xml.writeAttribute(QStringLiteral("Attrib"), QString::number(element->GetAttrib()));
        xml.writeAttribute(QStringLiteral("RangeMin"), floatText(element->GetRangeMin()));
        xml.writeAttribute(QStringLiteral("RangeMax"), floatText(element->GetRangeMax()));
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError())
        return QByteArray();
    // The auto-formatting writer starts with a line break; nothing goes before the root.
    int start = 0;
    while (start < bytes.size() && (bytes.at(start) == '\n' || bytes.at(start) == '\r'))
        ++start;
    return bytes.mid(start);
}

bool WriteLayoutFile(const Layout &doc, const QString &path, QString *errorMessage)
{
    // The whole document is built first: the file is only touched with every byte known.
    const QByteArray bytes = LayoutBytes(doc);
    bool bWritten = false;
    QString reason;
    if (bytes.isEmpty())
        reason = LayoutFile::tr("the layout could not be encoded");
    else
        bWritten = writeWholeFile(path, bytes, &reason);
    if (!bWritten) {
        if (errorMessage)
            *errorMessage = LayoutFile::tr("Cannot write the layout file %1:\n%2.")
                                .arg(QDir::toNativeSeparators(path), reasonText(reason));
        return false;
    }
    return true;
}

QString layoutWarningLine(const LayoutLoadWarning &warning)
{
    return LayoutFile::tr("Line %1: %2").arg(QString::number(warning.iLine), warning.text);
}

bool ReadLayout(Layout &doc, const QString &path, QString *errorMessage, bool *documentChanged,
                QStringList *warnings)
{
    QList<LayoutLoadWarning> found;
    const bool bRead = ReadLayoutWithWarnings(doc, path, errorMessage, documentChanged, &found);
    if (warnings) {
        warnings->clear();
        for (const LayoutLoadWarning &warning : qAsConst(found))
            warnings->append(layoutWarningLine(warning));
    }
    return bRead;
}

bool ReadLayoutWithWarnings(Layout &doc, const QString &path, QString *errorMessage, bool *documentChanged,
                            QList<LayoutLoadWarning> *warnings)
{
    if (warnings)
        warnings->clear();
    if (documentChanged)
        *documentChanged = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorMessage)
            *errorMessage = LayoutFile::tr("Cannot read the layout file %1:\n%2.")
                                .arg(QDir::toNativeSeparators(path), reasonText(file.errorString()));
        return false;
    }
    // A layout of 100 000 elements is about 13 MB: anything far larger is
    // not a layout, and reading it whole (then decoding it to twice the
    // size) could exhaust the memory and take the editor down with it.
    constexpr qint64 MaxLayoutBytes = 64 * 1024 * 1024;
    QByteArray bytes;
    bool bTooLarge = !file.isSequential() && file.size() > MaxLayoutBytes;
    while (!bTooLarge) {
        const QByteArray chunk = file.read(1 << 20);   // a pipe ends when read() gives nothing
        if (chunk.isEmpty())
            break;
        bytes += chunk;
        bTooLarge = bytes.size() > MaxLayoutBytes;
    }
    file.close();
    if (bTooLarge) {
        if (errorMessage)
            *errorMessage = LayoutFile::tr("Cannot read the layout file %1:\n%2.")
                                .arg(QDir::toNativeSeparators(path), reasonText(QString::fromLocal8Bit(std::strerror(EFBIG))));
        return false;
    }

    if (documentChanged)
        *documentChanged = true;
    QXmlStreamReader xml(decodeLayoutBytes(bytes));
    if (!readLayoutXml(doc, xml, warnings)) {
        if (errorMessage)
            *errorMessage = LayoutFile::tr("The layout file %1 is damaged at line %2: %3.\n"
                               "Only the part before that line was loaded.")
                                .arg(QDir::toNativeSeparators(path))
                                .arg(xml.lineNumber())
                                .arg(reasonText(xml.errorString()));
        return false;
    }
    return true;
}

bool ReadLayoutBytes(Layout &doc, const QByteArray &bytes, QList<LayoutLoadWarning> *warnings)
{
    if (warnings)
        warnings->clear();
    QXmlStreamReader xml(decodeLayoutBytes(bytes));
    return readLayoutXml(doc, xml, warnings);
}
