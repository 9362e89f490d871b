// The system's font configuration, read before the first window. Reading it
// (parsing its files, mapping its caches) is the longest single step of a
// window's first start, and the font library's own start also parses, for a
// list of descriptions only its fc-conflist tool shows, every configuration
// file the system has but does not use: a third of the files it reads.
#pragma once

typedef struct _FcConfig FcConfig;

// The configuration as the font library's own start reads it, the rules and
// the fonts, less those descriptions. Null where the library's own start
// must decide (no configuration file, none naming a cache folder).
FcConfig *readFontConfiguration();

// Makes the configuration the process's own before anything asks the font
// library: read as above, or by the library's own start where that reading
// gives none, or where the library's debugging output (FC_DEBUG) is asked for.
void configureFonts();
