#include "CWordRule.h"

#include "CGameState.h"
#include "CWordDictionary.h"

#include <array>
#include <cstdint>

namespace {

constexpr int kLengths = CGameState::MAX_SECRET_LENGTH + 1;

// The group of every length and repeat flag, told once from the keys the store spells for a
// word of that shape, so that a word's group costs no key of its own.
using GroupTable = std::array<std::array<int, 2>, kLengths>;

GroupTable MakeGroupTable()
{
    GroupTable table {};
    for (int length = 0; length < kLengths; ++length) {
        for (int repeats = 0; repeats < 2; ++repeats) {
            std::string sample = std::string("ABCDEFG").substr(0, static_cast<std::size_t>(length));
            if (repeats && length >= 2)
                sample[1] = sample[0];
            const CString key = CWordDictionary::GroupKeyOf(CString(sample));
            int found = -1;
            for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group) {
                if (CWordDictionary::GroupKeyAt(group).MakeUpper() == key)
                    found = group;
            }
            table[static_cast<std::size_t>(length)][static_cast<std::size_t>(repeats)] = found;
        }
    }
    return table;
}

// What a byte is, as bits a pass over a text gathers: a letter's own bit, the same for its
// capital and its small letter, and whether it is a capital or no letter at all.
constexpr std::uint32_t kLetters = (std::uint32_t(1) << 26) - 1;
constexpr std::uint32_t kCapital = std::uint32_t(1) << 30;
constexpr std::uint32_t kNotLetter = std::uint32_t(1) << 31;
using KindTable = std::array<std::uint32_t, 256>;

KindTable MakeKindTable()
{
    KindTable kinds {};
    for (std::size_t byte = 0; byte < kinds.size(); ++byte) {
        const char ch = static_cast<char>(byte);
        const char small = CString::ToLower(ch);
        if (!CString::IsLetter(ch))
            kinds[byte] = kNotLetter;
        else
            kinds[byte] = (std::uint32_t(1) << (small - 'a')) | (small != ch ? kCapital : 0);
    }
    return kinds;
}

const KindTable kKinds = MakeKindTable();

} // namespace

// The same order as the Add Word dialog: the length first, then the letters. A text too long
// for the dialog's field is judged after its letters, so "o'clock'd" is refused for its apostrophes.
CWordRule::Verdict CWordRule::Judge(std::string_view word)
{
    std::uint32_t met = 0;
    std::uint32_t repeated = 0;
    for (const char ch : word) {
        const std::uint32_t kind = kKinds[static_cast<unsigned char>(ch)];
        repeated |= met & kind & kLetters;
        met |= kind;
    }
    Verdict verdict {Fault::None, (met & kNotLetter) == 0, (met & kCapital) != 0, repeated != 0};
    if (word.size() < static_cast<std::size_t>(CGameState::MIN_SECRET_LENGTH))
        verdict.fault = Fault::TooShort;
    else if (!verdict.lettersOnly)
        verdict.fault = Fault::NotLetters;
    else if (word.size() > static_cast<std::size_t>(CGameState::MAX_SECRET_LENGTH))
        verdict.fault = Fault::TooLong;
    return verdict;
}

int CWordRule::GroupOf(std::string_view word)
{
    return GroupOf(word.size(), CWordDictionary::HasRepeatedLetter(word));
}

int CWordRule::GroupOf(std::size_t length, bool repeatsALetter)
{
    static const GroupTable table = MakeGroupTable();
    if (length >= static_cast<std::size_t>(kLengths))
        return -1;
    return table[length][repeatsALetter ? 1 : 0];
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
