#include "CWordImport.h"

#include "CWordDictionary.h"
#include "CWordListReader.h"

CWordImport::CWordImport(std::vector<std::string> lists, bool keepCapitals, int standardInput)
    : m_lists(std::move(lists)), m_keepCapitals(keepCapitals), m_standardInput(standardInput), m_tally(keepCapitals) {}

CWordImport::Outcome CWordImport::Count(const Progress& progress)
{
    if (const Outcome read = Read(progress); read != Outcome::Done)
        return read;
    m_tally.Count(CWordDictionary().FatesOf(m_tally.CandidateCount(), Candidate()));
    return Outcome::Done;
}

CWordImport::Outcome CWordImport::Import(const Progress& progress)
{
    if (const Outcome read = Read(progress); read != Outcome::Done)
        return read;
    std::vector<CWordDictionary::Fate> fates;
    m_written = CWordDictionary().AddBatch(m_tally.CandidateCount(), Candidate(), &fates);
    if (!m_written)
        return Outcome::WriteFailed;
    m_tally.Count(fates);
    return Outcome::Done;
}

CWordDictionary::TextAt CWordImport::Candidate() const
{
    return [this](std::size_t at) { return m_tally.CandidateAt(at); };
}

CWordImport::Outcome CWordImport::Read(const Progress& progress)
{
    m_tally = CImportTally(m_keepCapitals);
    m_failedList.clear();
    m_readError.clear();
    m_written = CWriteStatus {};
    std::vector<CWordListReader> readers;
    std::uint64_t total = 0;
    for (const std::string& name : m_lists) {
        readers.emplace_back(name, m_standardInput);
        total += readers.back().Size();
    }
    m_tally.Expect(total);
    std::uint64_t before = 0;
    bool goOn = true;
    for (CWordListReader& reader : readers) {
        std::uint64_t read = 0;
        const bool ok = reader.Read([this](std::string_view line, bool cut) { m_tally.Offer(line, cut); },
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

