/*
 * Judges a text by its length and its ASCII letters, and works out the group of a word.
 * GroupKeyOf, GroupOf and DescribeGroup express the same division as a key, an index and a text,
 * so a change to one must be made in the others.
 */
#include "CWordRule.h"

CWordRule::Verdict CWordRule::Judge(std::string_view word)
{
    Verdict verdict {Fault::None, true, false};
    // Runs to the end even after a bad byte, so that both flags describe the whole text. An empty
    // text keeps lettersOnly true but is refused as too short.
    for (const char ch : word) {
        const bool capital = ch >= 'A' && ch <= 'Z';
        verdict.lettersOnly &= capital || (ch >= 'a' && ch <= 'z');
        verdict.capital |= capital;
    }
    if (word.size() < MIN_LENGTH)
        verdict.fault = Fault::TooShort;
    else if (!verdict.lettersOnly)
        verdict.fault = Fault::NotLetters;
    else if (word.size() > MAX_LENGTH)
        verdict.fault = Fault::TooLong;
    return verdict;
}

std::string CWordRule::Explain(Fault fault)
{
    const std::string lengths = ": a word has " + std::to_string(MIN_LENGTH) + " to " + std::to_string(MAX_LENGTH)
        + " letters";
    if (fault == Fault::TooShort)
        return "too short" + lengths;
    if (fault == Fault::TooLong)
        return "too long" + lengths;
    return fault == Fault::NotLetters ? "Please Enter Alphabets only." : "";
}

bool CWordRule::HasRepeatedLetter(std::string_view word)
{
    for (std::size_t at = 1; at < word.size(); ++at) {
        for (std::size_t before = 0; before < at; ++before) {
            if (CString::ToLower(word[before]) == CString::ToLower(word[at]))
                return true;
        }
    }
    return false;
}

CString CWordRule::GroupKeyOf(std::string_view word)
{
    std::string key = "WORD";
    key += std::to_string(word.size());
    if (word.size() != MIN_LENGTH)
        key += HasRepeatedLetter(word) ? '1' : '0';
    return CString(key);
}

// Group 0 holds the words of three letters; then each longer length has two groups, the words
// without a repeated letter first.
int CWordRule::GroupOf(std::string_view word)
{
    if (word.size() < MIN_LENGTH || word.size() > MAX_LENGTH)
        return -1;
    if (word.size() == MIN_LENGTH)
        return 0;
    // For "hello", (5 - 3) * 2 - 1 is 3, plus 1 for the second l: group 4, with the key "WORD51".
    return static_cast<int>(word.size() - MIN_LENGTH) * 2 - 1 + (HasRepeatedLetter(word) ? 1 : 0);
}

std::string CWordRule::DescribeGroup(int group)
{
    if (group < 0 || group >= GROUP_COUNT)
        return std::string();
    if (group == 0)
        return std::to_string(MIN_LENGTH) + " letters";
    // Reverses the sum in GroupOf: group 4 gives 3 + 1 + 3 / 2 = 5 letters, and an even group is
    // one with a repeat.
    const int length = MIN_LENGTH + 1 + (group - 1) / 2;
    return std::to_string(length) + " letters" + (group % 2 == 0 ? ", some letter twice" : ", no letter twice");
}
