// One element placed on the instrument screen: a data field, dial, map, icon or
// fixed graphic. The layout owns every element in one list; the page mask says
// on which of the sixteen pages the element is shown. A plain value: no widget,
// no object, no signals. Whoever edits an element in a document does it through
// the document, which records the step for Undo.
#pragma once

#include <QPainterPath>
#include <QPoint>
#include <QImage>
#include <QMetaType>
#include <QSize>

class QPainter;

// What an element is; the value is stored in layout files as "ID".
enum ElementKind {
    DataField = 1,
    Dial = 0xD000,
    CapsuleBar = 0xE001,
    NotchScale = 0xE002,
    NumberedScale = 0xE003,
    TraceGraph = 0xE008,
    CompassRose = 0xE010,
    SpeakerIcon = 0xE020,
    CellInfoIcon = 0xE030,
    BatteryIcon = 0xE031,
    SatsIcon = 0xE032,
    MapView = 0xE040,
    PointerGauge = 0xE042
};

// Which properties a kind offers in the properties dialog (uCaps).
enum ElementCaps : unsigned {
    CapFieldChoice = 0x10,
    CapTitle = 0x20,
    CapTextAlign = 0x40,
    CapUnits = 0x80,
    CapBorder = 0x100,
    CapFontSize = 0x200,
    CapNoLargeFont = 0x400,
    CapDirection = 0x800,
    CapRange = 0x1000,
    CapMapContent = 0x2000
};

// Bits of uAttrib. The two low bits mean font size, dial direction or map
// content depending on the kind.
namespace Attrib {
constexpr unsigned LowBits = 0x3;
constexpr unsigned FontNormal = 0x0;
constexpr unsigned FontLarge = 0x1;
constexpr unsigned FontTiny = 0x2;
constexpr unsigned DirRight = 0x0;
constexpr unsigned DirDown = 0x1;
constexpr unsigned DirLeft = 0x2;
constexpr unsigned DirUp = 0x3;
constexpr unsigned MapAirspace = 0x1;
constexpr unsigned MapTask = 0x2;
constexpr unsigned Border = 0x4;
constexpr unsigned Title = 0x8;
constexpr unsigned Units = 0x10;
constexpr unsigned AlignRight = 0x20;
constexpr unsigned AlignCenter = 0x40;
constexpr unsigned UnitsBelow = 0x80;
constexpr unsigned Default = Border | Title | AlignRight;   // 44
}

// The range an element sends (a dial's scale): finite and within
// -Limit to Limit, which the properties dialog accepts and the instrument's
// sentence carries in a few digits. Loading a file holds a range to it.
namespace ElementRange {
constexpr double Limit = 1e6;
// The value within the bounds: beyond them it is the bound, NaN is 0.
float bounded(float value);
bool isWithin(double value);
}

// Resize mode bits (iResizeMode).
enum ResizeModeBits { ResizeHorizontal = 1, ResizeVertical = 2, ResizeProportional = 4 };

constexpr int InstrumentWidth = 240;
constexpr int InstrumentHeight = 320;

class Kxelement
{
public:
    // The onPage flag marks a document element (clamped to the screen);
    // palette templates pass false.
    explicit Kxelement(int kind, bool onPage = true);

    // Instrument pixels to canvas pixels: multiplied in single precision and
    // truncated toward zero (saturated to the int range).
    static int ToCanvas(int iValue, float fZoom);
    // The inverse: the largest instrument value whose canvas value does not
    // exceed iCanvas. For a zoom of 1 or more ToCanvas is strictly increasing,
    // so FromCanvas(ToCanvas(v)) == v at every such zoom.
    static int FromCanvas(int iCanvas, float fZoom);
    // A canvas length held as a double (fScaledWidth), back to instrument pixels.
    static int FromCanvasLength(double fCanvas, float fZoom);

    // The outline of a kind at a canvas size and zoom, before simplification
    // (a canvas item keeps the simplified one; a thumbnail draws this one).
    static QPainterPath OutlineAt(int iKind, double fScaledWidth, double fScaledHeight, float fZoom);

    // Kind table look-ups.
    static unsigned CapsForKind(int kind);
    static bool IsKnownKind(int kind);
    // "DataField", "Dial", ... as the palette names them; "kind 0x...." for others.
    static QString KindName(int kind);
    // The kinds drawn as a picture, and the size (instrument pixels) it is drawn at.
    static bool IsIconKind(int kind);
    static QSize IconPictureSize(int kind);
    // The smallest box (instrument pixels) a kind the editor does not know is
    // drawn and hit in, whatever its stored size: it can be seen, selected
    // and deleted, and its size stays as its file gave it.
    static constexpr int UnknownKindMinimum = 12;

    // The no-large-font rule: an element whose caps offer a font size and
    // forbid the Large one (its kind or its field, see EffectiveCaps) may not
    // have the Large font; the properties dialog and the load make it Normal.
    static bool LargeFontForbidden(unsigned caps, unsigned attrib);

    // Takes the minimum size and the resize mode of the kind.
    void BuildShape();

    unsigned EffectiveCaps() const;

    // Setters. The position is kept on the screen, the size at least the kind's minimum.
    void SetPosi(const QPoint &p);
    void SetX(int x);
    void SetY(int y);
    void SetSize(int w, int h);
    void SetWidth(int w);
    void SetHeight(int h);
    void SetAttrib(unsigned a);
    void SetFontBits(unsigned v);
    void SetTextAlignLeft();
    void SetTextAlignCenter();
    void SetTextAlignRight();

    // The size as a file or an undo record gives it, before the kind's rules
    // (FitToScreen or SetZoom applies them).
    void SetSizeUnchecked(int w, int h);
    void SetScreens(unsigned mask);
    void SetRangeMin(float f);
    void SetRangeMax(float f);
    void SetNew(bool b) { bNew = b; }

    // Copies name and data type from the field catalog when the id is known.
    void SetFieldId(int id);
    // The size rules of the kind: fixed-size kinds keep their size, a Dial is
    // square, a NumberedScale 168 high; then at least the minimum size.
    void Refit();

    void ClampToScreen();
    // The size rules of the kind, then the screen: the size is bounded to the
    // screen, refitted (fixed kinds, square Dial, NumberedScale 168 high) and
    // the element moved inside it. Load, paste and properties apply use it.
    void FitToScreen();


    // Getters.
    QPoint GetPosi() const { return posi; }
    QSize GetSize() const { return size; }
    int GetKind() const { return iKind; }
    int GetFieldId() const { return iFieldId; }
    QString GetFieldName() const { return strFieldName; }
    int GetDataType() const { return iDataType; }
    unsigned GetAttrib() const { return uAttrib; }
    unsigned GetScreens() const { return uScreens; }
    float GetRangeMin() const { return fRangeMin; }
    float GetRangeMax() const { return fRangeMax; }
    bool IsNew() const { return bNew; }
    bool IsOnPage() const { return bOnPage; }
    unsigned GetCaps() const { return uCaps; }
    int GetResizeMode() const { return iResizeMode; }
    int GetMinWidth() const { return iMinWidth; }
    int GetMinHeight() const { return iMinHeight; }
    // The picture of an icon kind, shared by every element of the kind; null for
    // the other kinds (and when the picture is missing).
    QImage GetIcon() const;

private:
    // The outline's size in instrument pixels: what the refit of SetZoom sets.
    QSize OutlineSize() const;

    int iResizeMode = 0;
    bool bOnPage = false;
    int iMinWidth = 0;
    int iMinHeight = 0;
    int iKind = 0;
    int iFieldId = 0;
    QString strFieldName;
    int iDataType = 0;
    unsigned uAttrib = Attrib::Default;
    float fRangeMin = 0;
    float fRangeMax = 0;
    unsigned uScreens = 0;
    QPoint posi;
    QSize size;
    bool bNew = false;
    unsigned uCaps = 0;
};

// Carried by the document's signals.
Q_DECLARE_METATYPE(Kxelement *)
