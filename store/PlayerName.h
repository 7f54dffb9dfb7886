// A player's name in the score table, in any script. The file keeps a name that Latin-1 can hold
// in Latin-1, as older versions and Windows copies wrote every name, and any other in UTF-8; a
// stored name that is well-formed UTF-8 with a byte above 127 reads as UTF-8, anything else as
// Latin-1. Names as text are UTF-8.
#pragma once

#include "CString.h"

// The text of a name's bytes, by the rule of the stored names: so a typed name (UTF-8) and a
// stored one (either) read alike.
CString NameText(const CString& bytes);
// The bytes to store for a name's text: Latin-1 when every character has a byte there and those
// bytes would read back as the same name, UTF-8 otherwise.
CString StoredName(const CString& text);
// The characters of a name's text.
int NameLength(const CString& text);
// The name as a read of a stored name gives it: the first characters, as many as a Latin-1
// name keeps in its read of 9 bytes; value is what the read of its key took.
CString NameAsRead(const CString& value, int characters);
