// The planner's fit: nearest first, never past the instrument's memory, the next
// one would not fit, ties by file order, the pilot's filters; and France from Paris.
#include "planner/airspacefit.h"
#include "planner/plannergeodesy.h"

#include "airspace/airspacebudget.h"
#include "airspace/airspace.h"
#include "airspace/airspaceselection.h"
#include "planner/plannerinput.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

#ifdef KX_HAVE_GEOGRAPHICLIB
#include <GeographicLib/Geodesic.hpp>
#endif

// Registers the two filter types with Qt's meta-type system so that QTest data columns can hold
// them and QFETCH can read them back.
Q_DECLARE_METATYPE(FitPreset)
Q_DECLARE_METATYPE(FitFilter)

namespace {

// Home lies at 45 N 6 E, and every airspace built by at() lies due north of it on the same
// meridian, so latitude alone orders them by distance.
const GeoPoint kHome = GeoPoint::fromDegrees(45.0, 6.0);

// A small circle of the given size (bytes) whose edge lies rank kilometres or so
// north of home: ranks give the order by distance, indices the file order.
PlannerAirspace at(int index, int rank, int bytes, const QString &cls = QStringLiteral("D"), double floor = 0.0)
{
    // A bare circle whose size in bytes is set by hand, so that the fit's budget can be checked
    // against chosen numbers rather than against the real cost of a shape.
    PlannerAirspace a;
    a.index = index;
    a.bytes = bytes;
    a.classKeyword = cls;
    a.floorMetres = floor;
    // Each rank moves the centre 0.02 degrees of latitude, about 2.2 km, farther north. The radius
    // is the same 0.5 km for all, so a higher rank always means a farther edge: rank 0 is about
    // 1.7 km from home, rank 1 about 3.9 km.
    a.circles.append({GeoPoint::fromDegrees(45.0 + 0.02 * (rank + 1), 6.0), 0.5});
    return a;
}

// Twelve airspaces whose file order is not their distance order, of uneven sizes.
QVector<PlannerAirspace> scattered()
{
    // The ranks are a permutation of 0..11, each used once, so no two airspaces tie. The entry 32
    // + 14 is 46, the same size as index 2, so ranks 9 and 10 carry equal sizes.
    const int ranks[] = {5, 0, 9, 3, 11, 1, 7, 2, 10, 4, 8, 6};
    const int bytes[] = {72, 132, 46, 400, 92, 102, 60, 212, 32 + 14, 252, 82, 162};
    QVector<PlannerAirspace> v;
    for (int i = 0; i < 12; ++i)
        v.append(at(i, ranks[i], bytes[i]));
    return v;
}

// The indices of v by distance rank (what the construction promises).
QVector<int> byRank(const QVector<PlannerAirspace> &v)
{
    // The sort goes by centre latitude, which matches distance because all centres share home's
    // longitude. Since every rank in scattered() is distinct, the order is fully determined even
    // though std::sort is not stable.
    QVector<PlannerAirspace> sorted = v;
    std::sort(sorted.begin(), sorted.end(), [](const PlannerAirspace &a, const PlannerAirspace &b) {
        return a.circles[0].centre.lat < b.circles[0].centre.lat;
    });
    QVector<int> out;
    for (const PlannerAirspace &a : sorted)
        out.append(a.index);
    return out;
}

// Looks an airspace up by its index, not its position in the vector, and returns -1 when no
// airspace has that index.
int bytesOf(const QVector<PlannerAirspace> &v, int index)
{
    for (const PlannerAirspace &a : v)
        if (a.index == index)
            return a.bytes;
    return -1;
}

} // namespace

class TestAirspaceFit : public QObject
{
    Q_OBJECT
private slots:
    void nearestFirstWithinCapacity_data();
    void nearestFirstWithinCapacity();
    void tiesFollowFileOrder();
    void filters_data();
    void filters();
    void classOrType_data();
    void classOrType();
    void floorLimitsAsWritten_data();
    void floorLimitsAsWritten();
    void franceFromParis();
    void franceInformationSectorsLeftOut_data();
    void franceInformationSectorsLeftOut();
};

void TestAirspaceFit::nearestFirstWithinCapacity_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("overhead");
    QTest::addColumn<int>("expectedCount");
    // Sizes by rank: 132 102 212 400 252 72 162 60 82 46 46 92 (sum 1658).
    QTest::newRow("the instrument's memory takes all") << AirspaceMemoryCapacity << 0 << 12;
    // 132 + 102 + 212 = 446, so a capacity of 446 takes the three nearest exactly. At 445 the
    // third no longer fits.
    QTest::newRow("exactly the first three") << 446 << 0 << 3;
    QTest::newRow("one byte short of three") << 445 << 0 << 2;
    // The overhead is counted against the capacity: 100 + 446 = 546 fits the same three exactly.
    QTest::newRow("an overhead takes its share") << 546 << 100 << 3;
    // The three nearest use 446 bytes and the fourth needs 400, making 846 > 845. The fit stops at
    // that fourth airspace, even though the 72-byte one at rank 5 would still fit.
    QTest::newRow("the next is big, smaller ones after it wait") << 845 << 0 << 3;
    QTest::newRow("not even the nearest") << 131 << 0 << 0;
    // The eleven nearest use 1566 bytes. The last, of 92 bytes, would bring the total to 1658, one
    // byte over.
    QTest::newRow("one byte short of all") << 1657 << 0 << 11;
}

void TestAirspaceFit::nearestFirstWithinCapacity()
{
    QFETCH(int, capacity);
    QFETCH(int, overhead);
    QFETCH(int, expectedCount);
    const QVector<PlannerAirspace> input = scattered();
    const QVector<int> order = byRank(input);
    const FitResult r = fitAirspaces(input, kHome, FitFilter(), capacity, overhead);

    // The chosen list must be exactly the nearest-first prefix, in distance order. The fit never
    // skips an airspace that does not fit to take a later one.
    QCOMPARE(r.chosen, order.mid(0, expectedCount));
    QCOMPARE(r.eligible, 12);
    QCOMPARE(r.everythingFits, expectedCount == 12);
    int sum = overhead;
    for (int i : r.chosen)
        sum += bytesOf(input, i);
    // The reported bytes include the overhead, not only the airspaces' own sizes.
    QCOMPARE(r.bytes, sum);
    QVERIFY(r.bytes <= capacity);
    if (expectedCount < 12)
        QVERIFY2(r.bytes + bytesOf(input, order[expectedCount]) > capacity, "the next nearest would have fitted");
    // For example, 446 bytes of a 446-byte capacity gives 100, and 546 of 546 with the overhead
    // also gives 100.
    QCOMPARE(r.percent, double(sum) * 100.0 / capacity);
    if (expectedCount == 0) {
        // With nothing chosen, the reach is zero.
        QCOMPARE(r.reachedKm, 0.0);
    } else {
        // Indexing input by an airspace index works only because scattered() puts index i at
        // position i. The reach must be the edge distance of the farthest chosen circle: its
        // centre distance minus the 0.5 km radius.
        const PlannerAirspace &last = input[r.chosen.last()];
        const double edge = geodesicDistanceKm(kHome, last.circles[0].centre) - 0.5;
        QVERIFY2(std::fabs(r.reachedKm - edge) < 1e-9, qPrintable(QString::number(r.reachedKm)));
    }
}

// The airspace with index 8 is nearest. The four tied at rank 3 must then come in ascending index
// order, so a capacity of 300 (three at 100 bytes) takes 8, 3 and 5. Reversing and rotating the
// input shows that the tie is broken by index, not by position in the vector.
void TestAirspaceFit::tiesFollowFileOrder()
{
    // Four airspaces at the same distance, given in a scrambled order, and a nearer one.
    QVector<PlannerAirspace> input{at(7, 3, 100), at(3, 3, 100), at(9, 3, 100), at(5, 3, 100), at(8, 1, 100)};
    const FitResult r = fitAirspaces(input, kHome, FitFilter(), 300);
    QCOMPARE(r.chosen, (QVector<int>{8, 3, 5}));
    std::reverse(input.begin(), input.end());
    QCOMPARE(fitAirspaces(input, kHome, FitFilter(), 300).chosen, (QVector<int>{8, 3, 5}));
    std::rotate(input.begin(), input.begin() + 2, input.end());
    QCOMPARE(fitAirspaces(input, kHome, FitFilter(), 300).chosen, (QVector<int>{8, 3, 5}));
}

void TestAirspaceFit::filters_data()
{
    QTest::addColumn<FitPreset>("preset");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<double>("floor");
    QTest::addColumn<bool>("admitted");
    // Floors as the reader gives them: single precision from flight levels and feet.
    const double fl195 = double(float(195 * 30.48));
    const double fl200 = double(float(200 * 30.48));
    QTest::newRow("everything: high floor") << FitPreset::Everything << "A" << double(float(65535.0)) << true;
    // The glider preset admits a floor at FL 195 and rejects one at FL 200, so its limit lies in
    // that range. The FL195 case further down pins it exactly.
    QTest::newRow("glider: floor at FL 195") << FitPreset::Glider << "C" << fl195 << true;
    QTest::newRow("glider: floor at FL 200") << FitPreset::Glider << "C" << fl200 << false;
    QTest::newRow("glider: class E low") << FitPreset::Glider << "E" << 300.0 << true;
    QTest::newRow("paraglider: class E") << FitPreset::Paraglider << "E" << 0.0 << false;
    QTest::newRow("paraglider: class F") << FitPreset::Paraglider << "F" << 0.0 << false;
    QTest::newRow("paraglider: class G") << FitPreset::Paraglider << "G" << 0.0 << false;
    QTest::newRow("paraglider: class W") << FitPreset::Paraglider << "W" << 0.0 << false;
    QTest::newRow("paraglider: class D") << FitPreset::Paraglider << "D" << 0.0 << true;
    QTest::newRow("paraglider: unclassified") << FitPreset::Paraglider << "UNC" << 1000.0 << true;
    // 11000 ft is 3352.8 m and is admitted. 11500 ft is 3505.2 m and 3501 m is too high, so the
    // paraglider limit lies between 3500 and 3501 m.
    QTest::newRow("paraglider: floor 3500 m") << FitPreset::Paraglider << "R" << double(float(3500.0)) << true;
    QTest::newRow("paraglider: floor 11000 ft") << FitPreset::Paraglider << "R" << double(float(11000 * 0.3048)) << true;
    QTest::newRow("paraglider: floor 11500 ft") << FitPreset::Paraglider << "R" << double(float(11500 * 0.3048)) << false;
    QTest::newRow("paraglider: floor 3501 m") << FitPreset::Paraglider << "R" << double(float(3501.0)) << false;
}

void TestAirspaceFit::filters()
{
    QFETCH(FitPreset, preset);
    QFETCH(QString, cls);
    QFETCH(double, floor);
    QFETCH(bool, admitted);
    const FitFilter filter = fitFilterPreset(preset);
    // The filtered airspace is the nearest: if admitted, it comes first.
    const QVector<PlannerAirspace> input{at(0, 5, 100), at(1, 0, 100, cls, floor), at(2, 9, 100)};
    const FitResult r = fitAirspaces(input, kHome, filter);
    QCOMPARE(r.chosen, admitted ? (QVector<int>{1, 0, 2}) : (QVector<int>{0, 2}));
    QCOMPARE(r.eligible, admitted ? 3 : 2);
    QVERIFY(r.everythingFits);
}

// Case-insensitive matching is shown by "fis" excluding "Fis" and by "r" and "D" keeping "R" and
// "d". An airspace is rejected when either its class or its type is excluded, and kept when either
// is in the kept list.
void TestAirspaceFit::classOrType_data()
{
    // Files that class every special area UNC say what it is on an AY line.
    QTest::addColumn<FitFilter>("filter");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("admitted");
    const FitFilter glider = fitFilterPreset(FitPreset::Glider);
    const FitFilter paraglider = fitFilterPreset(FitPreset::Paraglider);
    QTest::newRow("glider: FIS sector") << glider << "UNC" << "FIS" << false;
    QTest::newRow("glider: FIR") << glider << "UNC" << "FIR" << false;
    QTest::newRow("glider: FIR as its class") << glider << "FIR" << "" << false;
    QTest::newRow("glider: restricted area") << glider << "UNC" << "R" << true;
    QTest::newRow("glider: TMA of class D") << glider << "D" << "TMA" << true;
    QTest::newRow("paraglider: FIS sector") << paraglider << "UNC" << "FIS" << false;
    QTest::newRow("paraglider: danger area") << paraglider << "UNC" << "Q" << true;
    QTest::newRow("paraglider: class E by its class") << paraglider << "E" << "TMA" << false;
    FitFilter excluded;
    excluded.excludedClasses = {"fis"};
    QTest::newRow("excluded, other letter case") << excluded << "UNC" << "Fis" << false;
    QTest::newRow("excluded, another type") << excluded << "UNC" << "R" << true;
    FitFilter kept;
    kept.keptClasses = {"r", "D"};
    QTest::newRow("kept by its type") << kept << "UNC" << "R" << true;
    QTest::newRow("kept by its class") << kept << "d" << "TMA" << true;
    QTest::newRow("neither kept") << kept << "UNC" << "TMA" << false;
    QTest::newRow("no type, class not kept") << kept << "C" << "" << false;
}

void TestAirspaceFit::classOrType()
{
    QFETCH(FitFilter, filter);
    QFETCH(QString, cls);
    QFETCH(QString, type);
    QFETCH(bool, admitted);
    PlannerAirspace filtered = at(1, 0, 100, cls);
    filtered.typeKeyword = type;
    // The neighbours have classes R and D, which pass every filter in the table, including the
    // kept list {"r", "D"}. The chosen list is therefore never empty, so first() is always
    // defined.
    const QVector<PlannerAirspace> input{at(0, 5, 100, "R"), filtered, at(2, 9, 100, "D")};
    const FitResult r = fitAirspaces(input, kHome, filter);
    QCOMPARE(r.chosen.contains(1), admitted);
    // When the filtered airspace is rejected, the next nearest is index 0 (rank 5), ahead of index
    // 2 (rank 9).
    QCOMPARE(r.chosen.first(), admitted ? 1 : 0);
}

void TestAirspaceFit::floorLimitsAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bRead");
    QTest::addColumn<double>("metres");
    QTest::addColumn<QString>("understood");
    // The table covers each accepted form. A bare number is metres, and FL and ft (or Feet) are
    // also read, in any case and with or without a blank. The understood text is normalised, with
    // leading zeros dropped. A unit after a flight level, a negative value, a unit alone, an empty
    // string and words are all rejected with empty text.
    QTest::newRow("metres") << "3500" << true << 3500.0 << "3500 m";
    QTest::newRow("metres with unit") << " 3500 m " << true << 3500.0 << "3500 m";
    QTest::newRow("metres, no blank") << "3000M" << true << 3000.0 << "3000 m";
    QTest::newRow("flight level") << "FL195" << true << 195 * 30.48 << "FL195";
    QTest::newRow("flight level, lower case and blank") << "fl 95" << true << 95 * 30.48 << "FL95";
    QTest::newRow("flight level with a blank") << "FL 95" << true << 95 * 30.48 << "FL95";
    QTest::newRow("feet") << "11000 ft" << true << 11000 * 0.3048 << "11000 ft";
    QTest::newRow("feet, no blank") << "10000ft" << true << 10000 * 0.3048 << "10000 ft";
    QTest::newRow("feet in words") << "10000 Feet" << true << 10000 * 0.3048 << "10000 ft";
    QTest::newRow("leading zeros") << "03000" << true << 3000.0 << "3000 m";
    QTest::newRow("flight level in metres") << "FL195 m" << false << 0.0 << "";
    QTest::newRow("flight level in feet") << "FL95 ft" << false << 0.0 << "";
    QTest::newRow("negative") << "-100" << false << 0.0 << "";
    QTest::newRow("unit alone") << "ft" << false << 0.0 << "";
    QTest::newRow("empty") << "" << false << 0.0 << "";
    QTest::newRow("words") << "high" << false << 0.0 << "";
}

void TestAirspaceFit::floorLimitsAsWritten()
{
    QFETCH(QString, text);
    QFETCH(bool, bRead);
    QFETCH(double, metres);
    QFETCH(QString, understood);
    const FloorLimitText limit = parseFloorLimitText(text);
    QCOMPARE(limit.bOk, bRead);
    QCOMPARE(limit.text, understood);
    if (bRead) {
        // The comparison is exact: FL195 must give 195 * 30.48 computed in double, with no
        // rounding.
        QCOMPARE(limit.metres, metres);
        // What was understood reads back as the same limit.
        const FloorLimitText again = parseFloorLimitText(limit.text);
        QCOMPARE(again.metres, metres);
        QCOMPARE(again.text, understood);
        // So does the text the planner writes for the limit (after a preset, say).
        QCOMPARE(parseFloorLimitText(floorLimitTextOf(metres)).metres, metres);
    }
    // The -1 sentinel checks that parseFloorLimit leaves its output untouched when it fails.
    double read = -1.0;
    QCOMPARE(parseFloorLimit(text, &read), bRead);
    if (bRead)
        QCOMPARE(read, metres);
    else
        QCOMPARE(read, -1.0);   // untouched
    // FL 195 as typed is the glider preset's limit to the last bit.
    if (text == "FL195")
        QCOMPARE(read, fitFilterPreset(FitPreset::Glider).maxFloorMetres);
}

void TestAirspaceFit::franceFromParis()
{
#ifndef KX_HAVE_GEOGRAPHICLIB
    QSKIP("GeographicLib is not installed");
#else
    // The test is skipped unless the shared OpenAir data and GeographicLib are both present. The
    // 1646 counts every airspace the planner takes from that file.
    const QString path = QStringLiteral(KX_SHARED_DIR "/openair/France.txt");
    if (!QFile::exists(path))
        QSKIP("France.txt is not beside the project");
    AirspaceSelection selection;
    selection.addFile(AirSpace().LoadFromFile(path));
    const QVector<PlannerAirspace> france = plannerAirspaces(selection);
    QCOMPARE(france.size(), 1646);
    const GeoPoint paris = GeoPoint::fromDegrees(48.8566, 2.3522);
    const FitResult r = fitAirspaces(france, paris, FitFilter());

    // The reference ranking: GeographicLib distances, and the toolkit's own
    // point-in-polygon in degrees (France is far from the 180th meridian).
    struct Ref { double km; int index; int bytes; };
    QVector<Ref> ref;
    const GeographicLib::Geodesic &g = GeographicLib::Geodesic::WGS84();
    // Airspaces without a shape are left out of the reference, and the fit's eligible count must
    // equal what remains. The distance is 0 when Paris lies in the polygon of at least three
    // vertices. Otherwise it is the nearest vertex or circle edge, with the circle distance
    // clamped at zero.
    for (const PlannerAirspace &a : france) {
        if (!a.hasShape())
            continue;
        QPolygonF poly;
        for (const GeoPoint &v : a.vertices)
            poly << QPointF(v.lonDeg(), v.latDeg());
        double best = poly.size() >= 3 && poly.containsPoint(QPointF(paris.lonDeg(), paris.latDeg()), Qt::OddEvenFill) ? 0.0 : 1e30;
        for (const GeoPoint &v : a.vertices) {
            double s = 0;
            g.Inverse(paris.latDeg(), paris.lonDeg(), v.latDeg(), v.lonDeg(), s);
            best = std::min(best, s / 1000.0);
        }
        for (const PlannerCircle &c : a.circles) {
            double s = 0;
            g.Inverse(paris.latDeg(), paris.lonDeg(), c.centre.latDeg(), c.centre.lonDeg(), s);
            best = std::min(best, std::max(0.0, s / 1000.0 - c.radiusKm));
        }
        ref.append({best, a.index, a.bytes});
    }
    // The sort mirrors the fit's rule: nearer first, and lower index on equal distance.
    std::sort(ref.begin(), ref.end(), [](const Ref &x, const Ref &y) {
        return x.km != y.km ? x.km < y.km : x.index < y.index;
    });
    QCOMPARE(r.eligible, ref.size());
    QVERIFY(!r.everythingFits);
    QVERIFY(r.chosen.size() > 50);

    QVector<int> nearest;
    int sum = 0;
    for (int i = 0; i < r.chosen.size(); ++i) {
        nearest.append(ref[i].index);
        sum += ref[i].bytes;
    }
    // Only membership and total bytes are compared, by sorting both lists. Against the chosen
    // list, the reference's own ordering of close distances is not trusted.
    QVector<int> chosenSorted = r.chosen, nearestSorted = nearest;
    std::sort(chosenSorted.begin(), chosenSorted.end());
    std::sort(nearestSorted.begin(), nearestSorted.end());
    QCOMPARE(chosenSorted, nearestSorted);
    QCOMPARE(r.bytes, sum);
    QVERIFY(r.bytes <= AirspaceMemoryCapacity);
    // Since not everything fits, the entry right after the chosen prefix exists. It must be too
    // big for what is left of the memory.
    QVERIFY(r.bytes + ref[r.chosen.size()].bytes > AirspaceMemoryCapacity);
    // The reach must agree with the reference distance of the last chosen airspace to within a
    // metre, 0.001 km.
    QVERIFY(std::fabs(r.reachedKm - ref[r.chosen.size() - 1].km) < 0.001);
    // The boundary is not a tie that the metre of tolerance could have decided.
    QVERIFY(ref[r.chosen.size()].km - ref[r.chosen.size() - 1].km > 0.001);

    // The upload's own budget, with only the chosen ones kept, agrees.
    const QSet<int> chosenSet(r.chosen.begin(), r.chosen.end());
    // This relies on each planner index being the airspace's position in the selection's only
    // file. Marking just the chosen ones, the upload's own count must equal the fit's bytes.
    for (int i = 0; i < int(selection.file(0).airspaces.size()); ++i)
        selection.setChosen(0, i, chosenSet.contains(i));
    QCOMPARE(airspaceMemoryUsed(selection), r.bytes);
    const MemoryUseDisplay shown = memoryUseDisplay(r.bytes);
    QVERIFY(!shown.bOverflow);
    // The display shows the percent rounded to a whole number followed by a percent sign, and it
    // must not report an overflow.
    QCOMPARE(shown.text, QStringLiteral("%1%").arg(r.percent, 0, 'f', 0));
    qInfo("France from Paris: %d of %d airspaces, %d bytes, %.1f %%, within %.1f km",
          int(r.chosen.size()), r.eligible, r.bytes, r.percent, r.reachedKm);
#endif
}

void TestAirspaceFit::franceInformationSectorsLeftOut_data()
{
    QTest::addColumn<FitPreset>("preset");
    QTest::newRow("glider") << FitPreset::Glider;
    QTest::newRow("paraglider") << FitPreset::Paraglider;
}

void TestAirspaceFit::franceInformationSectorsLeftOut()
{
    QFETCH(FitPreset, preset);
    const QString path = QStringLiteral(KX_SHARED_DIR "/openair/France.txt");
    if (!QFile::exists(path))
        QSKIP("France.txt is not beside the project");
    // France classes its FIR, its information sectors and its special areas all
    // UNC; only the AY line tells them apart.
    AirspaceSelection selection;
    selection.addFile(AirSpace().LoadFromFile(path));
    const QVector<PlannerAirspace> france = plannerAirspaces(selection);
    QSet<int> information;
    QHash<int, int> bytesOf;
    for (const PlannerAirspace &a : france) {
        bytesOf.insert(a.index, a.bytes);
        if (a.typeKeyword == "FIR" || a.typeKeyword == "FIS") {
            // Every FIR and FIS in France must carry class UNC. Expecting 5 + 106 of them fixes
            // the file's content that the comparison below depends on.
            QCOMPARE(a.classKeyword, QString("UNC"));
            information.insert(a.index);
        }
    }
    QCOMPARE(information.size(), 5 + 106);
    QVERIFY(plannerClasses(selection).contains("FIS"));

    // From Lyon, under the sectors of the south-east, with the preset and with
    // the same preset before it knew the types (the limits alone).
    const GeoPoint lyon = GeoPoint::fromDegrees(45.76, 4.84);
    const FitFilter withTypes = fitFilterPreset(preset);
    // limitsOnly is the preset with FIR and FIS no longer excluded, leaving only its class and
    // floor limits. Comparing it with the full preset isolates what the types remove.
    FitFilter limitsOnly = withTypes;
    limitsOnly.excludedClasses.remove("FIR");
    limitsOnly.excludedClasses.remove("FIS");
    const FitResult before = fitAirspaces(france, lyon, limitsOnly);
    const FitResult after = fitAirspaces(france, lyon, withTypes);

    int informationBytes = 0, informationChosen = 0;
    for (int index : before.chosen) {
        if (information.contains(index)) {
            informationBytes += bytesOf.value(index);
            ++informationChosen;
        }
    }
    // Under limits alone, the information sectors near Lyon take more than 10000 bytes. With
    // types, none of them may be chosen.
    QVERIFY2(informationBytes > 10000, qPrintable(QString::number(informationBytes)));
    for (int index : after.chosen)
        QVERIFY2(!information.contains(index), qPrintable(QString::number(index)));
    int informationAdmitted = 0;
    for (const PlannerAirspace &a : france)
        informationAdmitted += information.contains(a.index) && limitsOnly.admits(a) ? 1 : 0;
    QVERIFY(informationAdmitted > 0);
    // The eligible count drops by exactly the number of information airspaces that the limits
    // alone admitted.
    QCOMPARE(after.eligible, before.eligible - informationAdmitted);
    // Their share goes to airspace farther out: everything kept before is kept
    // still, and more besides.
    const QSet<int> afterSet(after.chosen.begin(), after.chosen.end());
    // Every non-information airspace chosen before must still be chosen. The freed bytes then
    // reach farther: a greater reach, more airspaces than the ones kept, and more bytes spent on
    // them.
    for (int index : before.chosen)
        QVERIFY(information.contains(index) || afterSet.contains(index));
    QVERIFY(after.reachedKm > before.reachedKm);
    QVERIFY(after.chosen.size() > before.chosen.size() - informationChosen);
    QVERIFY(after.bytes > before.bytes - informationBytes);
    qInfo("from Lyon: FIR and FIS took %d bytes; %d airspaces within %.1f km before, %d within %.1f km now",
          informationBytes, int(before.chosen.size()), before.reachedKm, int(after.chosen.size()), after.reachedKm);
}

QTEST_MAIN(TestAirspaceFit)
#include "tst_airspacefit.moc"
