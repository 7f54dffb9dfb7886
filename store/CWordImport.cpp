/*
 * Turns word lists into dictionary entries in two stages. Each list is read in blocks and cut into
 * lines, and the word rule sorts every non-blank line into a count of skipped lines or into the
 * candidates. The candidates then go to the dictionary as one batch, either only to ask their
 * fates or to be filed, and the fates are added to the same counts, which the summary prints.
 * Fates match candidates by index, so the candidates must stay unchanged from the reading until
 * the fates are counted.
 */
#include "CWordImport.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iomanip>
#include <numeric>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Also the step of progress: a caller can call the import off only between blocks.
constexpr std::size_t kBlockSize = 1 << 16;
// A line longer than this is judged by its start: no word comes near it.
constexpr std::size_t kLongestLine = 64;

bool IsStandardInput(const std::string& name)
{
    return name == "-";
}

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

// The line without the blanks and line ends around it, as CString's TrimLeft and TrimRight leave it.
std::string_view Trimmed(std::string_view line)
{
    // The test for empty comes first because front and back need a character; a line of blanks
    // alone ends up empty.
    while (!line.empty() && IsBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back()))
        line.remove_suffix(1);
    return line;
}

template <typename Key>
int CountOf(const std::map<Key, int>& counts, Key key)
{
    // Looked up with find because operator[] cannot be used on a const map; a reason never met has
    // no entry and counts as 0.
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

} // namespace

CWordImport::Word::Word(std::string_view text)
{
    // Seven letters is the limit because the eighth byte holds the length: "cat" fills bytes 0 to
    // 2 and puts 3 in byte 7.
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
    // An empty batch leaves fates empty just as a failed write does, so the status is tested along
    // with them.
    m_written = CWordDictionary().AddBatch(m_candidates.size(), Candidate(), &fates);
    // A full group's refusal comes with the fates of a batch that was written, and is counted
    // among the lines passed over.
    if (!m_written && fates.empty())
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
    using Fault = CWordRule::Fault;
    using Fate = CWordDictionary::Fate;
    const std::pair<int, std::string> skipped[] = {
        {m_capitals, "with a capital letter (names; --keep-capitals keeps them)"},
        {CountOf(m_faults, Fault::NotLetters), "with other characters than the letters A to Z"},
        {CountOf(m_faults, Fault::TooShort), CWordRule::Explain(Fault::TooShort)},
        {CountOf(m_faults, Fault::TooLong), CWordRule::Explain(Fault::TooLong)},
        {CountOf(m_fates, Fate::Repeated), "repeated in the input"},
        {CountOf(m_fates, Fate::Stored), "already in the dictionary"},
        {CountOf(m_fates, Fate::GroupFull), "in a word group that is full"},
    };
    out << (dryRun ? "Would add " : "Added ") << AddedTotal() << (AddedTotal() == 1 ? " word" : " words")
        << (dryRun ? " (dry run: nothing written)" : "") << ":\n";
    // A width holds for one output only, but left alignment stays in force, so right is set again
    // before the number.
    for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group)
        out << "  " << std::left << std::setw(8) << CWordDictionary::GroupKeyAt(group).c_str() << std::right
            << std::setw(7) << Added(group) << '\n';
    int skippedTotal = 0;
    for (const auto& [lines, reason] : skipped)
        skippedTotal += lines;
    out << "Skipped " << skippedTotal << ":\n";
    for (const auto& [lines, reason] : skipped) {
        if (lines > 0)
            out << "  " << std::setw(7) << lines << "  " << reason << '\n';
    }
}

CWordImport::Outcome CWordImport::Read(const Progress& progress)
{
    // A second reading of the same lists starts afresh.
    *this = CWordImport(m_lists, m_keepCapitals, m_standardInput);
    // Summed before any reading, so that the total stays fixed while done grows. A pipe adds 0
    // here, so done can pass the total.
    std::uint64_t total = 0;
    for (const std::string& name : m_lists)
        total += SizeOf(name);
    std::uint64_t done = 0;
    const auto goOn = [&](std::uint64_t read) {
        done += read;
        // An empty std::function throws when called, so a caller without progress simply goes on.
        return !progress || progress(done, total);
    };
    for (const std::string& name : m_lists) {
        // A list that cannot be opened also answers false, so the error is looked at before the
        // answer; otherwise it would pass for a cancellation.
        const bool wentOn = ReadList(name, goOn);
        if (!m_readError.empty()) {
            m_failedList = IsStandardInput(name) ? "(standard input)" : name;
            return Outcome::ReadFailed;
        }
        if (!wentOn)
            return Outcome::Cancelled;
    }
    // Asked once more, with every list read.
    return goOn(0) ? Outcome::Done : Outcome::Cancelled;
}

std::uint64_t CWordImport::SizeOf(const std::string& list) const
{
    struct stat info {};
    // A failure counts as 0 here and is left for the opening of the list to report.
    const int result = IsStandardInput(list) ? fstat(m_standardInput, &info) : stat(list.c_str(), &info);
    return result == 0 && S_ISREG(info.st_mode) ? static_cast<std::uint64_t>(info.st_size) : 0;
}

// A folder is refused by its read, and a NUL byte, which never stands in a text file, refuses a
// program, an image or an archive.
bool CWordImport::ReadList(const std::string& list, const std::function<bool(std::uint64_t read)>& goOn)
{
    const int fd = IsStandardInput(list) ? m_standardInput : open(list.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        m_readError = std::strerror(errno);
        return false;
    }
    std::vector<char> block(kBlockSize);
    // The start of a line that the block before left open: no more than is judged, so that a line of
    // hundreds of kilobytes costs no memory.
    std::string line;
    // Keeps up to 65 characters, one more than the limit, so that Offer can still see that the
    // line was too long. With 60 held and 30 more coming, 5 are added; at 65 nothing more is.
    const auto keepStart = [&line](std::string_view more) { line.append(more.substr(0, kLongestLine + 1 - line.size())); };
    bool wentOn = true;
    ssize_t got = 0;
    while (wentOn && (got = read(fd, block.data(), block.size())) != 0) {
        // A signal interrupted the read before any byte came, so it is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            m_readError = std::strerror(errno);
        else if (std::memchr(block.data(), '\0', static_cast<std::size_t>(got)))
            m_readError = "binary file, not a word list";
        // Leaves the loop rather than the method, so that the descriptor is still closed below.
        if (!m_readError.empty())
            break;
        std::string_view rest(block.data(), static_cast<std::size_t>(got));
        // For blocks "cat\nho" and "rse\n", "cat" is offered from the block, "ho" is kept, and the
        // next block completes "horse".
        for (std::size_t newline = rest.find('\n'); newline != rest.npos; newline = rest.find('\n')) {
            // A line wholly inside the block is judged where it stands, without a copy.
            if (line.empty()) {
                Offer(rest.substr(0, newline));
            } else {
                keepStart(rest.substr(0, newline));
                Offer(line);
                line.clear();
            }
            rest.remove_prefix(newline + 1);
        }
        keepStart(rest);
        wentOn = goOn(static_cast<std::uint64_t>(got));
    }
    // A last line may lack its LF. After a cancellation or an error got is not 0, so a line cut
    // short there is not judged.
    if (got == 0 && !line.empty())
        Offer(line);
    if (!IsStandardInput(list))
        close(fd);
    return wentOn;
}

void CWordImport::Offer(std::string_view line)
{
    const std::string_view word = Trimmed(line.substr(0, kLongestLine));
    if (word.empty())
        return;
    const CWordRule::Verdict verdict = CWordRule::Judge(word);
    // Length is tested first, as the verdict covers only the first 64 characters. The capital is
    // tested last, so a name that is also too short counts as too short, and each line lands in
    // one place only.
    if (line.size() > kLongestLine)
        ++m_faults[verdict.lettersOnly ? CWordRule::Fault::TooLong : CWordRule::Fault::NotLetters];
    else if (verdict.fault != CWordRule::Fault::None)
        ++m_faults[verdict.fault];
    else if (verdict.capital && !m_keepCapitals)
        ++m_capitals;
    else
        m_candidates.emplace_back(word);
}

void CWordImport::Tell(const std::vector<CWordDictionary::Fate>& fates)
{
    for (std::size_t at = 0; at < fates.size(); ++at) {
        // The group serves as an index without a check, which relies on candidates being only
        // words judged without fault.
        if (fates[at] == CWordDictionary::Fate::Filed)
            ++m_added[static_cast<std::size_t>(CWordRule::GroupOf(m_candidates[at].Text()))];
        else
            ++m_fates[fates[at]];
    }
}

CWordDictionary::TextAt CWordImport::Candidate() const
{
    // The views point into m_candidates, so the function must not be used after this object is
    // gone or its lists are read again.
    return [this](std::size_t at) { return m_candidates[at].Text(); };
}
