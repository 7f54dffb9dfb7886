#include "CWordRule.h"

#include "CGameState.h"
#include "CWordDictionary.h"

#include <algorithm>
#include <array>

// The same order as the Add Word dialog: the length first, then the letters. A text too long
// for the dialog's field is judged after its letters, so "o'clock'd" is refused for its apostrophes.
CWordRule::Fault CWordRule::FaultOf(const CString& word)
{
    if (word.GetLength() < CGameState::MIN_SECRET_LENGTH)
        return Fault::TooShort;
    if (!word.IsAllLetters())
        return Fault::NotLetters;
    if (word.GetLength() > CGameState::MAX_SECRET_LENGTH)
        return Fault::TooLong;
    return Fault::None;
}

bool CWordRule::HasCapital(const CString& word)
{
    const std::string& text = word.str();
    return std::any_of(text.begin(), text.end(), [](char ch) { return CString::ToLower(ch) != ch; });
}

int CWordRule::GroupOf(const CString& word)
{
    // The readers' keys spelt as the writers spell them, to compare with GroupKeyOf.
    static const std::array<CString, CWordDictionary::GROUP_COUNT> writerKeys = [] {
        std::array<CString, CWordDictionary::GROUP_COUNT> keys;
        for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group)
            keys[static_cast<std::size_t>(group)] = CWordDictionary::GroupKeyAt(group).MakeUpper();
        return keys;
    }();
    const auto at = std::find(writerKeys.begin(), writerKeys.end(), CWordDictionary::GroupKeyOf(word));
    return at == writerKeys.end() ? -1 : static_cast<int>(at - writerKeys.begin());
}

std::string CWordRule::Explain(Fault fault)
{
    const std::string lengths = std::to_string(CGameState::MIN_SECRET_LENGTH) + " to "
        + std::to_string(CGameState::MAX_SECRET_LENGTH) + " letters";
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
