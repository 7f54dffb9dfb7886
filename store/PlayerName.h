// A player's name in the score table, in any script. The file keeps a name that Latin-1 can hold
// in Latin-1, as older versions and Windows copies wrote every name, and any other in UTF-8; a
// stored name that is well-formed UTF-8 with a byte above 127 reads as UTF-8, anything else as
// Latin-1. Names as text are UTF-8.
#pragma once

#include "CString.h"

// A name's key is read with room for eight characters of UTF-8.
constexpr int NAME_BUFFER_SIZE = 8 * 4 + 1;

// The text of a name's bytes, by the rule of the stored names: so a typed name (UTF-8) and a
// stored one (either) read alike.
CString NameText(const CString& bytes);
// The bytes to store for a typed name: its text padded with blanks to eight characters, in
// Latin-1 when every character has a byte there and those bytes would read back as the same
// name, in UTF-8 otherwise.
CString StoredName(const CString& typed);
// The name that the read of a stored name's key gives: its first nine characters, as many as a
// Latin-1 name keeps in the read of 9 bytes that every key of the table has.
CString NameAsRead(const CString& value);
