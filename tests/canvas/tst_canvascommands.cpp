// The alignment, sizing, joining, text alignment, delete and nudge commands of
// the page canvas, as tables of selections before and after.
#include "document/kxelement.h"
#include "canvas/screenlayout.h"
#include "editing/layoutdocument.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

using Command = std::function<unsigned(ScreenLayout &)>;

// Maps the names in the data table to canvas methods, each returning the mask the test compares.
// An unknown name yields an empty std::function, which the QVERIFY(run) check in geometryCommands
// rejects.
Command commandNamed(const QString &name)
{
    static const QHash<QString, Command> commands = {
        {"AlignTop", [](ScreenLayout &c) { return c.AlignTopEdges(); }},
        {"AlignBottom", [](ScreenLayout &c) { return c.AlignBottomEdges(); }},
        {"AlignLeft", [](ScreenLayout &c) { return c.AlignLeftEdges(); }},
        {"AlignRight", [](ScreenLayout &c) { return c.AlignRightEdges(); }},
        {"AlignCenter", [](ScreenLayout &c) { return c.CenterHorizontally(); }},
        {"AlignMiddle", [](ScreenLayout &c) { return c.CenterVertically(); }},
        {"AlignWidth", [](ScreenLayout &c) { return c.MatchWidths(); }},
        {"AlignHeight", [](ScreenLayout &c) { return c.MatchHeights(); }},
        {"JoinHorizontal", [](ScreenLayout &c) { return c.JoinHorizontally(); }},
        {"JoinVertical", [](ScreenLayout &c) { return c.JoinVertically(); }},
        {"Left", [](ScreenLayout &c) { return c.NudgeLeft(); }},
        {"Up", [](ScreenLayout &c) { return c.NudgeUp(); }},
        {"Right", [](ScreenLayout &c) { return c.NudgeRight(); }},
        {"Down", [](ScreenLayout &c) { return c.NudgeDown(); }},
    };
    return commands.value(name);
}

// Element i stands on page i alone, so a returned mask names the elements touched.
struct Fixture {
    LayoutDocument doc;
    // Declared after doc, and members are initialised in declaration order, so doc already exists
    // when the canvas is built on it.
    ScreenLayout canvas{&doc, 0, nullptr};

    // kinds may be shorter than geometry, and missing entries become DataField; states must be at
    // least as long as geometry. Element i gets page bit 1u << i, which keeps a row's element
    // count below the width of unsigned.
    Fixture(const QList<int> &kinds, const QList<QRect> &geometry, const QList<int> &states)
    {
        doc.selectedElements.clear();
        doc.SetZoom(2.0f);
        for (int i = 0; i < geometry.size(); ++i) {
            Kxelement *e = doc.elementList.at(doc.NewElement(kinds.value(i, DataField)));
            e->SetScreens(1u << i);
            e->SetSizeUnchecked(geometry.at(i).width(), geometry.at(i).height());
            e->SetPosi(geometry.at(i).topLeft());
            e->Refit();
            // selectedElements gets only states 1 and 2, in element order, so a reference's
            // position in the selection follows its position in the row.
            doc.SetSelectionMark(e, states.at(i));
            if (states.at(i) != 0)
                doc.selectedElements.append(e);
        }
        // Without this, UndoCount in commandsRecordUndo would also count the set-up.
        doc.ClearUndo();   // set-up is not an edit
    }

    // Position and size as one QRect so it compares directly against a row of the data table.
    QRect geometryOf(int i) const
    {
        const Kxelement *e = doc.elementList.at(i);
        return QRect(e->GetPosi(), e->GetSize());
    }
};

} // namespace

class TestCanvasCommands : public QObject
{
    Q_OBJECT

private slots:
    void geometryCommands_data();
    void geometryCommands();
    void textAlignmentSkipsOtherKinds_data();
    void textAlignmentSkipsOtherKinds();
    void deleteRemovesFromEveryPageAndUndoes();
    void commandsRecordUndo();
};

// Together, the one-element rows imply a 240 by 320 page in these units: bottom-aligning 29 high
// puts y at 291, and right-aligning 81 wide puts x at 159.
void TestCanvasCommands::geometryCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<int>>("kinds");      // DataField where not given
    QTest::addColumn<QList<QRect>>("before");   // x, y, w, h in instrument pixels
    QTest::addColumn<QList<int>>("states");     // 0 not selected, 1 selected, 2 reference
    QTest::addColumn<QList<QRect>>("after");
    QTest::addColumn<unsigned>("mask");
    const QList<int> none;

    QTest::newRow("bottom, one element: against the screen edge")
        << "AlignBottom" << none << QList<QRect>{{10, 50, 80, 29}} << QList<int>{1}
        << QList<QRect>{{10, 291, 80, 29}} << 0x1u;
    // The lowest bottom is 100 + 40 = 140, so the first element moves to 140 - 29 = 111. The mask
    // is 0x3 although the second element stays put, as it is in most alignment rows with two
    // selected.
    QTest::newRow("bottom, two: lowest bottom")
        << "AlignBottom" << none << QList<QRect>{{10, 50, 80, 29}, {100, 100, 80, 40}} << QList<int>{1, 1}
        << QList<QRect>{{10, 111, 80, 29}, {100, 100, 80, 40}} << 0x3u;
    QTest::newRow("top, one element")
        << "AlignTop" << none << QList<QRect>{{10, 50, 80, 29}} << QList<int>{1}
        << QList<QRect>{{10, 0, 80, 29}} << 0x1u;
    // The reference (state 2) is at y 60, so element 0 moves up from 20 to 60 and the unselected
    // element 2 stays. The upper element 0 does not set the line.
    QTest::newRow("top, reference after another: reference alone counts")
        << "AlignTop" << none << QList<QRect>{{10, 20, 80, 29}, {100, 60, 80, 29}, {0, 200, 80, 29}}
        << QList<int>{1, 2, 0}
        << QList<QRect>{{10, 60, 80, 29}, {100, 60, 80, 29}, {0, 200, 80, 29}} << 0x3u;
    QTest::newRow("left, no reference")
        << "AlignLeft" << none << QList<QRect>{{30, 10, 80, 29}, {10, 100, 80, 29}} << QList<int>{1, 1}
        << QList<QRect>{{10, 10, 80, 29}, {10, 100, 80, 29}} << 0x3u;
    QTest::newRow("left, the element at 30 is the reference")
        << "AlignLeft" << none << QList<QRect>{{30, 10, 80, 29}, {10, 100, 80, 29}} << QList<int>{2, 1}
        << QList<QRect>{{30, 10, 80, 29}, {30, 100, 80, 29}} << 0x3u;
    QTest::newRow("right, one element")
        << "AlignRight" << none << QList<QRect>{{10, 10, 81, 29}} << QList<int>{1}
        << QList<QRect>{{159, 10, 81, 29}} << 0x1u;
    QTest::newRow("right, widest right edge")
        << "AlignRight" << none << QList<QRect>{{10, 10, 80, 29}, {50, 100, 100, 29}} << QList<int>{1, 1}
        << QList<QRect>{{70, 10, 80, 29}, {50, 100, 100, 29}} << 0x3u;
    // Together the two elements span 10 to 110, centre 60, so each moves to 60 - 20 = 40. Alone,
    // an 81-wide element centres at (240 - 81) / 2 = 79.5, and the row expects 80.
    QTest::newRow("centre of two 40-wide elements")
        << "AlignCenter" << none << QList<QRect>{{10, 10, 40, 29}, {70, 100, 40, 29}} << QList<int>{1, 1}
        << QList<QRect>{{40, 10, 40, 29}, {40, 100, 40, 29}} << 0x3u;
    QTest::newRow("centre of one 81-wide element")
        << "AlignCenter" << none << QList<QRect>{{3, 10, 81, 29}} << QList<int>{1}
        << QList<QRect>{{80, 10, 81, 29}} << 0x1u;
    // (320 - 29) / 2 = 145.5, and the row expects 146. On a reference, its centre 100 + 20 = 120
    // puts the 20-high element at y 110.
    QTest::newRow("middle of one element")
        << "AlignMiddle" << none << QList<QRect>{{3, 10, 80, 29}} << QList<int>{1}
        << QList<QRect>{{3, 146, 80, 29}} << 0x1u;
    QTest::newRow("middle on the reference")
        << "AlignMiddle" << none << QList<QRect>{{0, 0, 80, 20}, {100, 100, 80, 40}} << QList<int>{1, 2}
        << QList<QRect>{{0, 110, 80, 20}, {100, 100, 80, 40}} << 0x3u;
    QTest::newRow("nothing selected")
        << "AlignLeft" << none << QList<QRect>{{30, 10, 80, 29}} << QList<int>{0}
        << QList<QRect>{{30, 10, 80, 29}} << 0x0u;

    // Sizes: the widest wins unless a reference is met; each kind keeps its own rules.
    QTest::newRow("widths: the widest, a Dial stays square")
        << "AlignWidth" << QList<int>{DataField, Dial} << QList<QRect>{{0, 0, 100, 29}, {0, 100, 60, 60}}
        << QList<int>{1, 1} << QList<QRect>{{0, 0, 100, 29}, {0, 100, 100, 100}} << 0x3u;
    QTest::newRow("widths: the reference")
        << "AlignWidth" << QList<int>{DataField, Dial} << QList<QRect>{{0, 0, 100, 29}, {0, 100, 50, 50}}
        << QList<int>{1, 2} << QList<QRect>{{0, 0, 50, 29}, {0, 100, 50, 50}} << 0x3u;
    // The reference DataField keeps width 20, but the Dial stops at 40 by 40, the minimum these
    // rows expect for that kind.
    QTest::newRow("widths: raised to the kind's minimum")
        << "AlignWidth" << QList<int>{DataField, Dial} << QList<QRect>{{0, 0, 20, 29}, {0, 100, 60, 60}}
        << QList<int>{2, 1} << QList<QRect>{{0, 0, 20, 29}, {0, 100, 40, 40}} << 0x3u;
    // The icon's size is unchanged, yet its bit is still in the mask.
    QTest::newRow("widths: an icon keeps its size")
        << "AlignWidth" << QList<int>{DataField, SpeakerIcon} << QList<QRect>{{0, 0, 100, 29}, {0, 100, 25, 16}}
        << QList<int>{1, 1} << QList<QRect>{{0, 0, 100, 29}, {0, 100, 25, 16}} << 0x3u;
    QTest::newRow("widths: one element keeps its size")
        << "AlignWidth" << none << QList<QRect>{{0, 0, 70, 29}} << QList<int>{1}
        << QList<QRect>{{0, 0, 70, 29}} << 0x1u;
    // At height 60 and y 300 the first element would end at 360, past 320, so it is moved up to
    // 320 - 60 = 260.
    QTest::newRow("heights: the tallest, pushed back onto the screen")
        << "AlignHeight" << none << QList<QRect>{{0, 300, 80, 20}, {100, 0, 80, 60}} << QList<int>{1, 1}
        << QList<QRect>{{0, 260, 80, 60}, {100, 0, 80, 60}} << 0x3u;

    // Joins share one pixel column or row.
    QTest::newRow("join horizontally, reference A right of B")
        << "JoinHorizontal" << none << QList<QRect>{{100, 10, 50, 29}, {20, 100, 30, 29}} << QList<int>{2, 1}
        << QList<QRect>{{100, 10, 50, 29}, {71, 100, 30, 29}} << 0x3u;
    // The reference covers columns 20 to 49, so the other element starts at 49.
    QTest::newRow("join horizontally, reference B")
        << "JoinHorizontal" << none << QList<QRect>{{100, 10, 50, 29}, {20, 100, 30, 29}} << QList<int>{1, 2}
        << QList<QRect>{{49, 10, 50, 29}, {20, 100, 30, 29}} << 0x3u;
    QTest::newRow("join horizontally, no reference: the right one moves")
        << "JoinHorizontal" << none << QList<QRect>{{20, 10, 30, 29}, {100, 100, 50, 29}} << QList<int>{1, 1}
        << QList<QRect>{{20, 10, 30, 29}, {49, 100, 50, 29}} << 0x3u;
    // Joins need exactly two selected elements; three or one leave everything alone and return 0.
    QTest::newRow("join horizontally, three selected: nothing")
        << "JoinHorizontal" << none << QList<QRect>{{0, 0, 30, 29}, {100, 50, 30, 29}, {150, 100, 30, 29}}
        << QList<int>{1, 1, 1}
        << QList<QRect>{{0, 0, 30, 29}, {100, 50, 30, 29}, {150, 100, 30, 29}} << 0x0u;
    // The upper element covers rows 20 to 59, so the lower one moves to start at row 59.
    QTest::newRow("join vertically: the lower one under the upper")
        << "JoinVertical" << none << QList<QRect>{{10, 100, 80, 29}, {120, 20, 80, 40}} << QList<int>{1, 1}
        << QList<QRect>{{10, 59, 80, 29}, {120, 20, 80, 40}} << 0x3u;
    // Although the lower element is the reference, it is still the one that moves.
    QTest::newRow("join vertically ignores the reference")
        << "JoinVertical" << none << QList<QRect>{{10, 20, 80, 40}, {120, 100, 80, 29}} << QList<int>{1, 2}
        << QList<QRect>{{10, 20, 80, 40}, {120, 59, 80, 29}} << 0x3u;
    QTest::newRow("join vertically, one selected: nothing")
        << "JoinVertical" << none << QList<QRect>{{10, 100, 80, 29}, {120, 20, 80, 40}} << QList<int>{1, 0}
        << QList<QRect>{{10, 100, 80, 29}, {120, 20, 80, 40}} << 0x0u;

    // Nudges move what can move; only the moved elements' pages are repainted.
    QTest::newRow("right arrow up to the edge")
        << "Right" << none << QList<QRect>{{159, 10, 80, 29}, {160, 100, 80, 29}} << QList<int>{1, 1}
        << QList<QRect>{{160, 10, 80, 29}, {160, 100, 80, 29}} << 0x1u;
    QTest::newRow("left arrow at the edge")
        << "Left" << none << QList<QRect>{{0, 10, 80, 29}, {5, 100, 80, 29}} << QList<int>{1, 1}
        << QList<QRect>{{0, 10, 80, 29}, {4, 100, 80, 29}} << 0x2u;
    QTest::newRow("up arrow")
        << "Up" << none << QList<QRect>{{0, 0, 80, 29}, {5, 1, 80, 29}} << QList<int>{1, 1}
        << QList<QRect>{{0, 0, 80, 29}, {5, 0, 80, 29}} << 0x2u;
    // 290 + 29 = 319 leaves one row free, so element 0 moves to 291; element 1 already ends at
    // 320.
    QTest::newRow("down arrow to the bottom")
        << "Down" << none << QList<QRect>{{0, 290, 80, 29}, {5, 291, 80, 29}} << QList<int>{1, 1}
        << QList<QRect>{{0, 291, 80, 29}, {5, 291, 80, 29}} << 0x1u;
}

// The first comparisons prove the Fixture built the before geometry, so a failure there blames the
// set-up rather than the command. The mask is checked before the geometry.
void TestCanvasCommands::geometryCommands()
{
    QFETCH(QString, command);
    QFETCH(QList<int>, kinds);
    QFETCH(QList<QRect>, before);
    QFETCH(QList<int>, states);
    QFETCH(QList<QRect>, after);
    QFETCH(unsigned, mask);
    Fixture f(kinds, before, states);
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(f.geometryOf(i), before.at(i));   // the set-up itself took

    const Command run = commandNamed(command);
    QVERIFY(run);
    QCOMPARE(run(f.canvas), mask);
    for (int i = 0; i < after.size(); ++i)
        QCOMPARE(f.geometryOf(i), after.at(i));
}

void TestCanvasCommands::textAlignmentSkipsOtherKinds_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<unsigned>("fieldAttrib");
    // Relative to element 1's starting flags: left clears both alignment bits, centre keeps only
    // AlignCenter, and right keeps only AlignRight, while Border and Title survive in every row.
    QTest::newRow("left") << int(ScreenLayout::TextLeft) << (Attrib::Border | Attrib::Title);
    QTest::newRow("centre") << int(ScreenLayout::TextCenter) << (Attrib::Border | Attrib::Title | Attrib::AlignCenter);
    QTest::newRow("right") << int(ScreenLayout::TextRight) << (Attrib::Border | Attrib::Title | Attrib::AlignRight);
}

void TestCanvasCommands::textAlignmentSkipsOtherKinds()
{
    QFETCH(int, alignment);
    QFETCH(unsigned, fieldAttrib);
    // The Dial and the first field are selected and the second field is not. Mask 0x2 shows that
    // only the selected field changed; the Dial is skipped.
    Fixture f({Dial, DataField, DataField}, {{0, 0, 60, 60}, {100, 0, 80, 29}, {100, 100, 80, 29}}, {1, 1, 0});
    const unsigned dialAttrib = Attrib::AlignRight | Attrib::AlignCenter | Attrib::DirDown;
    f.doc.elementList.at(0)->SetAttrib(dialAttrib);
    // Starting with both alignment bits set lets each row show exactly which bits the command
    // clears.
    f.doc.elementList.at(1)->SetAttrib(Attrib::Border | Attrib::Title | Attrib::AlignRight | Attrib::AlignCenter);

    QCOMPARE(f.canvas.SetTextAlignment(ScreenLayout::TextAlignment(alignment)), 0x2u);
    QCOMPARE(f.doc.elementList.at(0)->GetAttrib(), dialAttrib);
    QCOMPARE(f.doc.elementList.at(1)->GetAttrib(), fieldAttrib);
    QCOMPARE(f.doc.elementList.at(2)->GetAttrib(), Attrib::Default);   // not selected
}

void TestCanvasCommands::deleteRemovesFromEveryPageAndUndoes()
{
    LayoutDocument doc;
    doc.SetZoom(2.0f);
    // gone is on pages 1 and 3 and kept only on page 1, so the returned mask has to reach beyond
    // the page this canvas was built with.
    ScreenLayout page1(&doc, 1, nullptr);
    Kxelement *gone = doc.elementList.at(doc.NewElement(DataField));
    gone->SetScreens((1u << 1) | (1u << 3));
    Kxelement *kept = doc.elementList.at(doc.NewElement(DataField));
    kept->SetScreens(1u << 1);
    kept->SetPosi(QPoint(100, 200));
    doc.ClearUndo();
    doc.selectedElements = {gone};
    doc.SetSelectionMark(gone, 1);

    // RefreshPages is expected to emit UpdateLayout once per set bit, page 1 before page 3, each
    // carrying the page number as its first argument.
    QSignalSpy repaint(&doc, &LayoutDocument::UpdateLayout);
    const unsigned mask = page1.RemoveFromPages();
    QCOMPARE(mask, (1u << 1) | (1u << 3));
    doc.RefreshPages(mask);   // as the main window does with the result
    QCOMPARE(repaint.count(), 2);
    QCOMPARE(repaint.at(0).at(0).toInt(), 1);
    QCOMPARE(repaint.at(1).at(0).toInt(), 3);
    QCOMPARE(gone->GetScreens(), 0u);
    QCOMPARE(kept->GetScreens(), 1u << 1);
    // Still in the document and in the selection, just shown nowhere.
    QCOMPARE(doc.elementList.size(), 2);
    QCOMPARE(doc.selectedElements, QList<Kxelement *>{gone});
    // A point 5 units inside where gone is drawn hits nothing, so the element no longer takes part
    // in hit testing.
    QCOMPARE(page1.HitTest(page1.ItemOf(gone).screenPos() + QPoint(5, 5)), -1);

    // One Undo brings it back on both its pages.
    repaint.clear();
    doc.UnDo();
    QCOMPARE(gone->GetScreens(), (1u << 1) | (1u << 3));
    // With the history cleared before the delete, reaching zero here shows the removal left
    // exactly one record.
    QCOMPARE(doc.UndoCount(), 0);
    QList<int> repainted;
    for (const QList<QVariant> &args : repaint)
        repainted << args.at(0).toInt();
    QVERIFY(repainted.contains(1));
    QVERIFY(repainted.contains(3));
}

void TestCanvasCommands::commandsRecordUndo()
{
    // Commands change elements through the announcing setters: each moved
    // element leaves one record, and Undo puts it back.
    Fixture f({}, {{30, 10, 80, 29}, {10, 100, 80, 29}}, {1, 1});
    // Only element 0 moves, from 30 to 10, so a single record is expected although the mask names
    // both elements.
    QCOMPARE(f.canvas.AlignLeftEdges(), 0x3u);
    QCOMPARE(f.doc.UndoCount(), 1);
    f.doc.UnDo();
    QCOMPARE(f.geometryOf(0), QRect(30, 10, 80, 29));
    QCOMPARE(f.geometryOf(1), QRect(10, 100, 80, 29));
}

QTEST_MAIN(TestCanvasCommands)
#include "tst_canvascommands.moc"
