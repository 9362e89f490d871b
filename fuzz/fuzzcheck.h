// What every fuzz target shares: a failed invariant prints what broke and
// aborts, which libFuzzer records as a finding with the input that caused it.
// The targets build with gcc too: tests/fuzzregress/ runs them on committed inputs.
#pragma once

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

// The regression tests under ctest define their own, to fail the test case instead.
#ifndef KX_FUZZ_CHECK
#define KX_FUZZ_CHECK(condition, what)                                                      \
    do {                                                                                    \
        if (!(condition)) {                                                                 \
            std::fprintf(stderr, "invariant broken at %s:%d: %s\n  (%s)\n", __FILE__, __LINE__, \
                         what, #condition);                                                 \
            std::abort();                                                                   \
        }                                                                                   \
    } while (0)
#endif

namespace KxFuzz {

// A framed line is one sentence: "$" first, the line end last, and neither
// anywhere between; no CR or NUL at all; the only '*' is the checksum's.
inline bool isOneSentence(const QByteArray &line)
{
    if (line.size() < 6 || line.front() != '$' || line.back() != '\n')
        return false;
    const QByteArray inner = line.mid(1, line.size() - 2);
    return !inner.contains('$') && !inner.contains('\n') && !inner.contains('\r') && !inner.contains('\0')
           && inner.count('*') == 1 && inner.indexOf('*') == inner.size() - 3;
}

} // namespace KxFuzz
