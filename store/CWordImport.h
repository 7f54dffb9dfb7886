// An import of word lists into the dictionary, for the word tool and the Import Word List
// dialog alike: every line judged by the word rule, what would be added counted before anything
// is written, and the new words filed in one locked write, which a caller may still call off;
// afterwards, how many went to each group and why the other lines were passed over.
#pragma once

#include "CWordDictionary.h"
#include "CWordRule.h"
#include "CWriteStatus.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class CWordImport {
public:
    enum class Outcome { Done, Cancelled, ReadFailed, WriteFailed };
    // The bytes of the lists read so far and of all of them (0 when not known: a pipe); asked
    // once more when every list is read. Answering false calls the import off before it writes.
    using Progress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

    // lists: the files to read, in order; "-" reads standardInput, which stays open.
    CWordImport(std::vector<std::string> lists, bool keepCapitals, int standardInput = 0);

    // Reads the lists and tells what an import would add; writes nothing.
    Outcome Count(const Progress& progress = {});
    // Reads the lists and files the words not stored yet in one locked write of the dictionary.
    Outcome Import(const Progress& progress = {});

    // After Done: the words added, or that would be added, to group 0..8 and to all of them.
    int Added(int group) const { return m_added[static_cast<std::size_t>(group)]; }
    int AddedTotal() const;
    // The summary a player reads after an import, or after a dry run of one.
    void Print(std::ostream& out, bool dryRun) const;
    // After ReadFailed: the list that failed, as messages name it, and why.
    const std::string& FailedList() const { return m_failedList; }
    const std::string& ReadError() const { return m_readError; }
    // After WriteFailed: the file and the system's reason.
    const CWriteStatus& Written() const { return m_written; }

private:
    // A word of at most seven letters in eight bytes, its length in the last: a list of a
    // million words takes 8 MB.
    class Word {
    public:
        explicit Word(std::string_view text);
        std::string_view Text() const { return std::string_view(m_bytes.data(), static_cast<std::size_t>(m_bytes.back())); }

    private:
        std::array<char, 8> m_bytes {};
    };

    Outcome Read(const Progress& progress);
    // The list's size when it is a regular file, else 0.
    std::uint64_t SizeOf(const std::string& list) const;
    // Offers every line of the list, telling goOn the bytes of each block read, until it answers
    // false; false then. Why the list cannot be read, or is no text, goes to m_readError.
    bool ReadList(const std::string& list, const std::function<bool(std::uint64_t read)>& goOn);
    // One line of a list without its LF (a CR before it stays), or the start of one too long to be
    // a word. Blank lines count for nothing.
    void Offer(std::string_view line);
    // Takes note of what the dictionary did, or would do, with each word taken.
    void Tell(const std::vector<CWordDictionary::Fate>& fates);
    CWordDictionary::TextAt Candidate() const;

    std::vector<std::string> m_lists;
    bool m_keepCapitals;
    int m_standardInput;
    std::vector<Word> m_candidates; // the acceptable words, in the order read
    std::array<int, CWordDictionary::GROUP_COUNT> m_added {};
    // The lines passed over: names, the word rule's refusals, the words the dictionary did not file.
    int m_capitals = 0;
    std::map<CWordRule::Fault, int> m_faults;
    std::map<CWordDictionary::Fate, int> m_fates;
    std::string m_failedList;
    std::string m_readError;
    CWriteStatus m_written;
};
