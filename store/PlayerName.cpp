/*
 * Converts player names between text and stored bytes, with ReadsAsUtf8 as the one test of
 * encoding for reading and writing alike.
 */
#include "PlayerName.h"

#include "Utf8Text.h"

#include <string>

namespace {

constexpr int kWidth = 8;
constexpr int kCharactersRead = 9;

bool ReadsAsUtf8(std::string_view bytes)
{
    return HasByteAbove127(bytes) && IsUtf8(bytes);
}

} // namespace

CString NameText(const CString& bytes)
{
    return ReadsAsUtf8(bytes.str()) ? bytes : CString(Latin1ToUtf8(bytes.str()));
}

CString StoredName(const CString& typed)
{
    CString text = NameText(typed);
    const int length = Utf8Length(text.str());
    if (length < kWidth)
        text += CString(' ', kWidth - length);
    std::string latin1;
    // The text "Ã©" would become the Latin-1 bytes C3 A9, which read back as "é", so it stays in
    // UTF-8.
    if (Utf8ToLatin1(text.str(), latin1) && !ReadsAsUtf8(latin1))
        return CString(latin1);
    return text;
}

CString NameAsRead(const CString& value)
{
    const std::string_view whole = WithoutCutSequence(value.str());
    if (ReadsAsUtf8(whole))
        return CString(Utf8Prefix(whole, kCharactersRead));
    return value.Left(kCharactersRead);
}
