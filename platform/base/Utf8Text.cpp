/*
 * Checks, measures, cuts and converts UTF-8 byte by byte. Utf8SequenceAt does the strict check,
 * and IsUtf8 repeats it from the front until the bytes run out or a sequence fails. Utf8Length and
 * Utf8Prefix only tell continuation bytes from the rest, so they rely on input that is already
 * well formed. The functions that return a string_view point into the caller's bytes, which must
 * outlive the result.
 */
#include "Utf8Text.h"

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the sequence that the lead byte starts, 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    // C0 and C1 are left out because they could only lead overlong forms of characters below
    // U+0080.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The second byte's range rules out overlong forms, surrogates and what lies above U+10FFFF.
bool SecondByteFits(unsigned char lead, unsigned char second)
{
    switch (lead) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return IsContinuation(second);
    }
}

} // namespace

std::size_t Utf8SequenceAt(std::string_view bytes)
{
    if (bytes.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t length = SequenceLength(lead);
    // The size must be checked before the later bytes are read: a sequence cut off by the end
    // counts as none.
    if (length == 0 || length > bytes.size())
        return 0;
    if (length > 1 && !SecondByteFits(lead, static_cast<unsigned char>(bytes[1])))
        return 0;
    for (std::size_t at = 2; at < length; ++at)
        if (!IsContinuation(static_cast<unsigned char>(bytes[at])))
            return 0;
    return length;
}

bool IsUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t length = Utf8SequenceAt(bytes);
        // Stopping at 0 also keeps the loop finite, as removing nothing would never shorten the
        // view.
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

bool HasByteAbove127(std::string_view bytes)
{
    for (const char byte : bytes)
        if (static_cast<unsigned char>(byte) > 127)
            return true;
    return false;
}

std::string_view WithoutCutSequence(std::string_view bytes)
{
    // A sequence is at most four bytes: its lead stands within the last four.
    for (std::size_t back = 1; back <= 4 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if (IsContinuation(byte))
            continue;
        const std::size_t length = SequenceLength(byte);
        // Bytes ending in E2 82 reach E2 at back 2; it needs 3, so both go. With E2 82 AC, back is
        // 3 and nothing is cut. A byte that starts no sequence has length 0 and stays.
        return length > back ? bytes.substr(0, bytes.size() - back) : bytes;
    }
    return bytes;
}

int Utf8Length(std::string_view utf8)
{
    int characters = 0;
    for (const char byte : utf8)
        if (!IsContinuation(static_cast<unsigned char>(byte)))
            ++characters;
    return characters;
}

std::string_view Utf8Prefix(std::string_view utf8, int count)
{
    std::size_t end = 0;
    for (int character = 0; character < count && end < utf8.size(); ++character) {
        // Steps over the lead byte, then over its continuation bytes, so the cut never falls
        // inside a character. A count of zero or less gives an empty view.
        ++end;
        while (end < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[end])))
            ++end;
    }
    return utf8.substr(0, end);
}

std::string Latin1ToUtf8(std::string_view latin1)
{
    std::string utf8;
    utf8.reserve(latin1.size() * 2);
    for (const char byte : latin1) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) {
            utf8 += byte;
        } else {
            // The top two bits go into the lead and the low six into the next byte: E9 becomes C3
            // A9.
            utf8 += static_cast<char>(0xC0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

bool Utf8ToLatin1(std::string_view utf8, std::string& latin1)
{
    latin1.clear();
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if (lead < 0x80) {
            latin1 += static_cast<char>(lead);
            continue;
        }
        // U+0080 to U+00FF are the two-byte sequences led by C2 and C3.
        if ((lead != 0xC2 && lead != 0xC3) || at + 1 >= utf8.size())
            return false;
        const auto next = static_cast<unsigned char>(utf8[++at]);
        // The reverse: C3 gives the top bits C0, A9 the low bits 29, together E9.
        latin1 += static_cast<char>(((lead & 0x03) << 6) | (next & 0x3F));
    }
    return true;
}
