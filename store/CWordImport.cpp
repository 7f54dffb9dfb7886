#include "CWordImport.h"

#include "CWordListReader.h"
#include "CWordRule.h"

#include <algorithm>
#include <iomanip>
#include <numeric>
#include <stdexcept>

namespace {

// The most words an import makes room for ahead; beyond, its list grows as it goes.
constexpr std::uint64_t kMostExpected = 1 << 20;

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

// The line without the blanks and line ends around it, as CString's TrimLeft and TrimRight leave it.
std::string_view Trimmed(std::string_view line)
{
    while (!line.empty() && IsBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back()))
        line.remove_suffix(1);
    return line;
}

} // namespace

CWordImport::Word::Word(std::string_view text)
{
    if (text.size() >= m_bytes.size())
        throw std::length_error("a candidate has at most seven letters");
    std::copy(text.begin(), text.end(), m_bytes.begin());
    m_bytes.back() = static_cast<char>(text.size());
}

CWordImport::CWordImport(std::vector<std::string> lists, bool keepCapitals, int standardInput)
    : m_lists(std::move(lists)), m_keepCapitals(keepCapitals), m_standardInput(standardInput) {}

CWordImport::Outcome CWordImport::Count(const Progress& progress)
{
    if (const Outcome read = Read(progress); read != Outcome::Done)
        return read;
    Tell(CWordDictionary().FatesOf(m_candidates.size(), Candidate()));
    return Outcome::Done;
}

CWordImport::Outcome CWordImport::Import(const Progress& progress)
{
    if (const Outcome read = Read(progress); read != Outcome::Done)
        return read;
    std::vector<CWordDictionary::Fate> fates;
    m_written = CWordDictionary().AddBatch(m_candidates.size(), Candidate(), &fates);
    if (!m_written)
        return Outcome::WriteFailed;
    Tell(fates);
    return Outcome::Done;
}

int CWordImport::AddedTotal() const
{
    return std::accumulate(m_added.begin(), m_added.end(), 0);
}

void CWordImport::Print(std::ostream& out, bool dryRun) const
{
    const std::string reasons[SKIP_KINDS] = {
        "with a capital letter (names; --keep-capitals keeps them)",
        "with other characters than the letters A to Z",
        CWordRule::Explain(CWordRule::Fault::TooShort),
        CWordRule::Explain(CWordRule::Fault::TooLong),
        "repeated in the input",
        "already in the dictionary",
    };
    out << (dryRun ? "Would add " : "Added ") << AddedTotal() << (AddedTotal() == 1 ? " word" : " words")
        << (dryRun ? " (dry run: nothing written)" : "") << ":\n";
    for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group)
        out << "  " << std::left << std::setw(8) << CWordDictionary::GroupKeyAt(group).c_str() << std::right
            << std::setw(7) << Added(group) << '\n';
    out << "Skipped " << std::accumulate(m_skipped.begin(), m_skipped.end(), 0) << ":\n";
    for (std::size_t skip = 0; skip < SKIP_KINDS; ++skip) {
        if (m_skipped[skip] > 0)
            out << "  " << std::setw(7) << m_skipped[skip] << "  " << reasons[skip] << '\n';
    }
}

CWordImport::Outcome CWordImport::Read(const Progress& progress)
{
    m_candidates.clear();
    m_added.fill(0);
    m_skipped.fill(0);
    m_failedList.clear();
    m_readError.clear();
    m_written = CWriteStatus {};
    std::vector<CWordListReader> readers;
    std::uint64_t total = 0;
    for (const std::string& name : m_lists) {
        readers.emplace_back(name, m_standardInput);
        total += readers.back().Size();
    }
    // No list holds more words than its bytes allow, a word of three letters and its line end a
    // line, so that the list of words is not copied as it grows; beyond a million words it grows
    // as it goes, so that a huge file that holds few words costs no memory for nothing.
    m_candidates.reserve(static_cast<std::size_t>(std::min(total / (CWordRule::MIN_LENGTH + 1), kMostExpected)));
    std::uint64_t before = 0;
    bool goOn = true;
    for (CWordListReader& reader : readers) {
        std::uint64_t read = 0;
        const bool ok = reader.Read([this](std::string_view line, bool cut) { Offer(line, cut); },
                                    [&](std::uint64_t done) {
                                        read = done;
                                        goOn = !progress || progress(before + done, total);
                                        return goOn;
                                    });
        if (!ok) {
            m_failedList = reader.DisplayName();
            m_readError = reader.Error();
            return Outcome::ReadFailed;
        }
        if (!goOn)
            return Outcome::Cancelled;
        before += read;
    }
    if (progress && !progress(before, total))
        return Outcome::Cancelled;
    return Outcome::Done;
}

void CWordImport::Offer(std::string_view line, bool cut)
{
    const std::string_view word = Trimmed(line);
    if (word.empty())
        return;
    const CWordRule::Verdict verdict = CWordRule::Judge(word);
    if (cut)
        return Count(verdict.lettersOnly ? Skip::TooLong : Skip::NotLetters);
    switch (verdict.fault) {
    case CWordRule::Fault::TooShort:
        return Count(Skip::TooShort);
    case CWordRule::Fault::NotLetters:
        return Count(Skip::NotLetters);
    case CWordRule::Fault::TooLong:
        return Count(Skip::TooLong);
    case CWordRule::Fault::None:
        break;
    }
    if (!m_keepCapitals && verdict.capital)
        return Count(Skip::Capitals);
    m_candidates.emplace_back(word);
}

void CWordImport::Tell(const std::vector<CWordDictionary::Fate>& fates)
{
    for (std::size_t at = 0; at < fates.size(); ++at) {
        switch (fates[at]) {
        case CWordDictionary::Fate::Filed:
            ++m_added[static_cast<std::size_t>(CWordRule::GroupOf(m_candidates[at].Text()))];
            break;
        case CWordDictionary::Fate::Repeated:
            Count(Skip::Repeated);
            break;
        case CWordDictionary::Fate::Stored:
            Count(Skip::Stored);
            break;
        case CWordDictionary::Fate::GroupFull:
            break;
        }
    }
}

CWordDictionary::TextAt CWordImport::Candidate() const
{
    return [this](std::size_t at) { return m_candidates[at].Text(); };
}
