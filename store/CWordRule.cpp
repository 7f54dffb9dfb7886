/*
 * Decides whether a text can be a word and which group it belongs to. Judge looks only at the
 * bytes; the grouping methods rest on length and HasRepeatedLetter, and do not check for letters
 * themselves. GroupKeyOf and GroupOf name the same group as key and as index, so a change to one
 * needs the other, and DescribeGroup, changed with it.
 */
#include "CWordRule.h"

#include <algorithm>
#include <cstdint>

CWordRule::Verdict CWordRule::Judge(std::string_view word)
{
    const auto isCapital = [](char ch) { return ch >= 'A' && ch <= 'Z'; };
    // Both flags are filled in whatever the fault: "ab" is too short yet lettersOnly, and so is an
    // empty text.
    Verdict verdict {Fault::None, std::all_of(word.begin(), word.end(), CString::IsLetter),
                     std::any_of(word.begin(), word.end(), isCapital)};
    if (word.size() < static_cast<std::size_t>(MIN_LENGTH))
        verdict.fault = Fault::TooShort;
    else if (!verdict.lettersOnly)
        verdict.fault = Fault::NotLetters;
    else if (word.size() > static_cast<std::size_t>(MAX_LENGTH))
        verdict.fault = Fault::TooLong;
    return verdict;
}

std::string CWordRule::Explain(Fault fault)
{
    const std::string lengths = std::to_string(MIN_LENGTH) + " to " + std::to_string(MAX_LENGTH) + " letters";
    switch (fault) {
    case Fault::TooShort:
        return "too short: a word has " + lengths;
    case Fault::NotLetters:
        return "Please Enter Alphabets only.";
    case Fault::TooLong:
        return "too long: a word has " + lengths;
    case Fault::None:
        break;
    }
    return std::string();
}

// One bit for every byte value met, capitals and small letters alike.
bool CWordRule::HasRepeatedLetter(std::string_view word)
{
    std::uint64_t met[4] = {};
    for (const char ch : word) {
        // Unsigned, so that bytes above 127 give an index of 2 or 3 and not a negative one.
        const auto byte = static_cast<unsigned char>(CString::ToLower(ch));
        const std::uint64_t bit = std::uint64_t(1) << (byte % 64);
        if (met[byte / 64] & bit)
            return true;
        met[byte / 64] |= bit;
    }
    return false;
}

CString CWordRule::GroupKeyOf(const CString& word)
{
    // "BALL" gives "WORD41"; "CAT" gives "WORD30", cut to "WORD3" because three letters have a
    // single group.
    const CString key = CString("WORD") + CString(std::to_string(word.GetLength()))
        + (HasRepeatedLetter(word.str()) ? '1' : '0');
    return word.GetLength() == MIN_LENGTH ? key.Left(5) : key;
}

// Group 0 holds the words of three letters; then each longer length has two groups, the words
// without a repeated letter first.
int CWordRule::GroupOf(std::size_t length, bool repeatsALetter)
{
    if (length < static_cast<std::size_t>(MIN_LENGTH) || length > static_cast<std::size_t>(MAX_LENGTH))
        return -1;
    if (length == static_cast<std::size_t>(MIN_LENGTH))
        return 0;
    // Five letters with a repeat: 1 + 1 * 2 + 1 = 4. Length 3 has returned already, so the
    // unsigned subtraction cannot wrap.
    return 1 + static_cast<int>(length - MIN_LENGTH - 1) * 2 + (repeatsALetter ? 1 : 0);
}

std::string CWordRule::DescribeGroup(int group)
{
    if (group < 0 || group >= GROUP_COUNT)
        return std::string();
    if (group == 0)
        return std::to_string(MIN_LENGTH) + " letters";
    // Undoes GroupOf: group 4 gives 3 + 1 + 3 / 2 = 5 letters, and even groups are those with a
    // repeat.
    const int length = MIN_LENGTH + 1 + (group - 1) / 2;
    return std::to_string(length) + " letters" + (group % 2 == 0 ? ", some letter twice" : ", no letter twice");
}
