// Fixed-point text of single-precision numbers for the upload sentences, without
// the toolkit's general number formatting, which costs more than the rest of a
// sentence. The text is exactly what QString::number(double(value), 'f', decimals)
// gives, so sentences stay byte for byte what they always were.
#pragma once

// Longest text formatFixed writes, sign and decimals included.
constexpr int FixedNumberCapacity = 64;

// Writes value with `decimals` digits after the point (0 to 9; none and no point
// for 0) into out, which holds FixedNumberCapacity characters; returns the length.
// Halves round away from zero, and a negative value that rounds to zero keeps its
// minus sign, as the toolkit does; -0.0 has none.
int formatFixed(char *out, float value, int decimals);
