// Sections of key=value lines in the game's two profile files, "Lexigrid.ini" and "Lexigrid.dct".
// Names match without regard to case; every call goes to the file, and a write is on disk when it returns.
#pragma once

#include "CString.h"
#include "CWriteStatus.h"

class CProfileFile {
public:
    // The stored value, or the default when file, section or key is missing; cut to bufferSize - 1.
    static CString GetString(const char* section, const char* key, const char* defaultText,
                             int bufferSize, const char* fileName);
    // The value's leading decimal integer (0 without one), or the default when missing.
    static int GetInt(const char* section, const char* key, int defaultValue, const char* fileName);
    // Creates file, section or key as needed; a failed write leaves the old file whole and says
    // which file and why (callers that have no use for it may ignore the result).
    // The value is stored up to its first line break and reads back exactly, blanks included;
    // a key with '=' or a line break, or starting with '[' or ';', and a section with ']' or a
    // line break are refused, and only "Lexigrid.ini" and "Lexigrid.dct" are ever written.
    static CWriteStatus WriteString(const char* section, const char* key, const char* value, const char* fileName);
};
