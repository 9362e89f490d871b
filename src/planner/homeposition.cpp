/*
 * Parses a typed home position into a GeoPoint and formats one back. parseHomePosition trims and
 * upper-cases the text, and tokenize splits it into numbers and hemisphere letters. Two signed
 * decimals with no letters are taken as latitude and longitude. Otherwise two letter-tagged groups
 * go through sexagesimal and are signed by their hemisphere. finish checks the ranges; each
 * failure returns only a status.
 */
#include "planner/homeposition.h"

#include <QRegularExpression>
#include <QVector>

#include <cmath>

namespace {

struct Token {
    enum Kind { Number, Letter };
    Kind kind = Number;
    double value = 0.0;
    bool hasSign = false;        // written with + or -
    bool hasFraction = false;    // written with a decimal point
    QChar letter;
};

// Splits text into numbers and hemisphere letters; separators are blanks,
// commas, semicolons and the degree, minute and second marks. False on anything else.
bool tokenize(const QString &text, QVector<Token> *tokens)
{
    // \G anchors each match at pos, so the pieces must cover the text with no gaps. Only N, S, E
    // and W count as letters, which is why the input is upper-cased first.
    static const QRegularExpression piece(QStringLiteral(
        "\\G(?:([NSEW])|([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+))|([\\s,;:°º˚'\"′″’‘`´]+))"));
    int pos = 0;
    bool apart = true;   // a separator or a letter since the last number
    while (pos < text.size()) {
        const QRegularExpressionMatch m = piece.match(text, pos);
        // Any character outside the three alternatives ends the parse.
        if (!m.hasMatch() || m.capturedLength() == 0)
            return false;
        if (m.capturedLength(1) > 0) {
            Token t;
            t.kind = Token::Letter;
            t.letter = m.captured(1).at(0);
            tokens->append(t);
            apart = true;
        } else if (m.capturedLength(2) > 0) {
            // "45.9.1" or "45-6" are not two numbers.
            if (!apart)
                return false;
            const QString number = m.captured(2);
            Token t;
            bool ok = false;
            t.value = number.toDouble(&ok);
            // An overlong number becomes HUGE_VAL, which the later range checks reject.
            if (!ok || !std::isfinite(t.value))
                t.value = HUGE_VAL;   // the syntax is a number's, so only its size can fail
            // Sign and fraction are recorded for sexagesimal, which forbids signs and allows a
            // fraction only on the last number.
            t.hasSign = number.startsWith(QLatin1Char('+')) || number.startsWith(QLatin1Char('-'));
            t.hasFraction = number.contains(QLatin1Char('.'));
            tokens->append(t);
            apart = false;
        } else {
            apart = true;
        }
        pos = m.capturedEnd(0);
    }
    return true;
}

// Degrees, minutes, seconds (one to three numbers, unsigned, only the last with
// a fraction) to degrees.
HomeParseStatus sexagesimal(const QVector<Token> &numbers, double *degrees)
{
    if (numbers.isEmpty() || numbers.size() > 3)
        return HomeParseStatus::NotRecognised;
    double result = 0.0;
    double unit = 1.0;
    for (int i = 0; i < numbers.size(); ++i) {
        const Token &t = numbers[i];
        // Example: 45 54.5 is accepted, but 45.5 30 and -45 30 are not.
        if (t.hasSign || (t.hasFraction && i + 1 < numbers.size()))
            return HomeParseStatus::NotRecognised;
        // Example: N45 54 30 gives 45 + 54/60 + 30/3600 = 45.90833.
        if (i > 0 && t.value >= 60.0)
            return HomeParseStatus::MinutesOutOfRange;
        result += t.value * unit;
        unit /= 60.0;
    }
    *degrees = result;
    return HomeParseStatus::Ok;
}

HomeParseResult finish(double latDeg, double lonDeg)
{
    HomeParseResult r;
    // Negated comparisons also treat NaN as out of range.
    if (!(std::fabs(latDeg) <= 90.0))
        r.status = HomeParseStatus::LatitudeOutOfRange;
    else if (!(std::fabs(lonDeg) <= 180.0))
        r.status = HomeParseStatus::LongitudeOutOfRange;
    else {
        r.status = HomeParseStatus::Ok;
        r.position = GeoPoint::fromDegrees(latDeg, lonDeg);
    }
    return r;
}

HomeParseResult failed(HomeParseStatus status)
{
    HomeParseResult r;
    r.status = status;
    return r;
}

} // namespace

HomeParseResult parseHomePosition(const QString &input)
{
    const QString text = input.trimmed().toUpper();
    if (text.isEmpty())
        return failed(HomeParseStatus::Empty);
    QVector<Token> tokens;
    if (!tokenize(text, &tokens))
        return failed(HomeParseStatus::NotRecognised);

    int letters = 0;
    for (const Token &t : tokens)
        letters += t.kind == Token::Letter ? 1 : 0;

    if (letters == 0) {
        // Signed decimal degrees, latitude first.
        if (tokens.size() != 2)
            return failed(HomeParseStatus::NotRecognised);
        // Two signed decimals, latitude first, e.g. -33.86 151.21; fractions are allowed on both.
        return finish(tokens[0].value, tokens[1].value);
    }
    if (letters != 2)
        return failed(HomeParseStatus::NotRecognised);

    // Two groups of numbers, each with its letter either before (N45 54.0) or after (45°54'N).
    const bool letterFirst = tokens.first().kind == Token::Letter;
    if (!letterFirst && tokens.last().kind != Token::Letter)
        return failed(HomeParseStatus::NotRecognised);
    QVector<Token> groups[2];
    QChar hemispheres[2];
    // In letter-first form each letter opens its group, so counting starts at -1; in letter-last
    // form each letter closes its group.
    int group = letterFirst ? -1 : 0;
    for (const Token &t : tokens) {
        if (t.kind == Token::Letter) {
            if (letterFirst)
                ++group;
            hemispheres[group] = t.letter;
            if (!letterFirst)
                ++group;
        } else if (group >= 0 && group < 2) {
            groups[group].append(t);
        } else {
            return failed(HomeParseStatus::NotRecognised);
        }
    }
    const auto isLat = [](QChar c) { return c == QLatin1Char('N') || c == QLatin1Char('S'); };
    int latGroup = isLat(hemispheres[0]) ? 0 : 1;
    // One letter must be N or S and the other E or W, in either order.
    if (isLat(hemispheres[0]) == isLat(hemispheres[1]))
        return failed(HomeParseStatus::NotRecognised);
    double lat = 0.0, lon = 0.0;
    HomeParseStatus s = sexagesimal(groups[latGroup], &lat);
    if (s == HomeParseStatus::Ok)
        s = sexagesimal(groups[1 - latGroup], &lon);
    if (s != HomeParseStatus::Ok)
        return failed(s);
    // S and W make the value negative.
    if (hemispheres[latGroup] == QLatin1Char('S'))
        lat = -lat;
    if (hemispheres[1 - latGroup] == QLatin1Char('W'))
        lon = -lon;
    return finish(lat, lon);
}

QString formatHomePosition(const GeoPoint &position)
{
    // Five decimals, about a metre of latitude, written as two signed decimals that
    // parseHomePosition reads back.
    return QStringLiteral("%1 %2").arg(position.latDeg(), 0, 'f', 5).arg(position.lonDeg(), 0, 'f', 5);
}
