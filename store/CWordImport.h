// An import of word lists into the dictionary, for the word tool and the Import Word List
// dialog alike: every line judged by the word rule, what would be added counted before anything
// is written, and the new words filed in one locked write, which a caller may still call off.
#pragma once

#include "CImportTally.h"
#include "CWordDictionary.h"
#include "CWriteStatus.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CWordImport {
public:
    enum class Outcome { Done, Cancelled, ReadFailed, WriteFailed };
    // The bytes of the lists read so far and of all of them (0 when not known: a pipe); asked
    // once more when every list is read. Answering false calls the import off before it writes.
    using Progress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

    // lists: the files to read, in order; "-" reads standardInput, which stays open.
    CWordImport(std::vector<std::string> lists, bool keepCapitals, int standardInput = 0);

    // Reads the lists and tells in Tally() what an import would add; writes nothing.
    Outcome Count(const Progress& progress = {});
    // Reads the lists and files the words not stored yet in one locked write of the dictionary.
    Outcome Import(const Progress& progress = {});

    const CImportTally& Tally() const { return m_tally; }
    // After ReadFailed: the list that failed, as messages name it, and why.
    const std::string& FailedList() const { return m_failedList; }
    const std::string& ReadError() const { return m_readError; }
    // After WriteFailed: the file and the system's reason.
    const CWriteStatus& Written() const { return m_written; }

private:
    Outcome Read(const Progress& progress);
    CWordDictionary::TextAt Candidate() const;

    std::vector<std::string> m_lists;
    bool m_keepCapitals;
    int m_standardInput;
    CImportTally m_tally;
    std::string m_failedList;
    std::string m_readError;
    CWriteStatus m_written;
};
