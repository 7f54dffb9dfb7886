// UTF-8 beside the single-byte text of the rest of the program: the few places that hold text
// in any script (a player's name) tell it apart from Latin-1 and count its characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Well-formed UTF-8: no stray or missing continuation byte, no overlong form, no surrogate,
// nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes);
// The length of the well-formed sequence that bytes start with, 0 when they start with none.
std::size_t Utf8SequenceAt(std::string_view bytes);
bool HasByteAbove127(std::string_view bytes);
// The bytes without a sequence cut short at their end, as a read of a fixed number of bytes
// may leave it.
std::string_view WithoutCutSequence(std::string_view bytes);
// The characters of well-formed UTF-8.
int Utf8Length(std::string_view utf8);
// The first count characters of well-formed UTF-8.
std::string_view Utf8Prefix(std::string_view utf8, int count);
// Each byte as the Latin-1 character it stands for.
std::string Latin1ToUtf8(std::string_view latin1);
// Each character as its Latin-1 byte; false, leaving latin1 unspecified, when one has none.
bool Utf8ToLatin1(std::string_view utf8, std::string& latin1);
