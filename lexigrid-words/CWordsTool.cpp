/*
 * Turns the program's arguments into one command on the stored dictionary and gives back its exit
 * status. Run sorts the arguments into an Options, turns down combinations that make no sense, and
 * calls the command through a table of member pointers. Commands that restrict their operands
 * check them before they open the dictionary, and those whose answer would mislead on a half-read
 * file pass CheckReadable first. Results go to the console's output stream; complaints and
 * progress go to its error stream, so piped output holds nothing else. The helpers that report an
 * error return FAILED, so a command can report and leave in one statement.
 */
#include "CWordsTool.h"

#include "CAtomicFileWriter.h"
#include "CProfileLocation.h"
#include "CProfileSnapshot.h"
#include "CProgressBar.h"
#include "CSecretPicker.h"
#include "CWordDictionary.h"
#include "CWordImport.h"
#include "CWordRule.h"

#include <algorithm>
#include <iomanip>
#include <set>
#include <string_view>
#include <unistd.h>

#ifndef LEXIGRID_VERSION
// A build may define this itself; it has to be a string, since --version streams it as it stands.
#define LEXIGRID_VERSION "unknown"
#endif

namespace {

constexpr const char* kProgram = "lexigrid-words";
// Levels count from 0 and Stats lists as many of them as there are groups: nine groups give levels
// 0 to 8.
constexpr int kHighestLevel = CWordDictionary::GROUP_COUNT - 1;
// Export moves its progress bar once in this many words, so that drawing does not slow the
// writing.
constexpr std::size_t kExportChunkWords = 4096;

// The lengths, group keys and options are written out here and not taken from the code that
// applies them, so a change to the rules, the groups or Run's parsing has to be made here as well.
const char* const kHelp =
    "Usage: lexigrid-words [OPTION]... COMMAND [ARGUMENT]...\n"
    "Fill, inspect and prune the dictionary that Lexigrid draws its secret words from.\n"
    "\n"
    "Commands:\n"
    "  import [FILE]...   add every acceptable word of the files (- reads standard input):\n"
    "                     3 to 7 letters A to Z, not stored yet; without a file, the first of\n"
    "                     american-english-small, british-english-small and words in\n"
    "                     /usr/share/dict\n"
    "  list [GROUP]       the stored words as the Delete Word dialog lists them; GROUP is a\n"
    "                     group key (Word3, Word40 ... Word71) or a length (3 to 7)\n"
    "  add WORD...        add words as the Add Word dialog does\n"
    "  remove WORD...     remove words as the Delete Word dialog does\n"
    "  export [FILE]      every stored word, one a line (default standard output)\n"
    "  stats              the words in each group, and where each level draws from\n"
    "\n"
    "Options:\n"
    "  -n, --dry-run        import: count what would be added, write nothing\n"
    "      --keep-capitals  import: keep words with capitals, which word lists use for names\n"
    "  -q, --quiet          import: no summary\n"
    "  -h, --help           show this help and exit\n"
    "      --version        show the version and exit\n"
    "\n"
    "Exit status: 0 when done, 1 when nothing was added, listed or exported, or a word was\n"
    "refused, 2 on an error.\n";

// A lone "-" is an operand, since import takes it for standard input and export for standard
// output. "--" does count as an option, and Run deals with it.
bool IsOption(const std::string& arg)
{
    return arg.size() > 1 && arg[0] == '-';
}

std::string LowerCased(const std::string& text)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), CString::ToLower);
    return lower;
}

// The Delete Word dialog's combo box sorts without regard to case and puts an entry after
// those that equal it, so words that differ only in case keep the order in which they were added.
void SortAsTheDeleteDialog(std::vector<CString>& words)
{
    std::stable_sort(words.begin(), words.end(), [](const CString& a, const CString& b) {
        return std::lexicographical_compare(a.str().begin(), a.str().end(), b.str().begin(), b.str().end(),
                                            [](char x, char y) {
                                                // Bytes are compared as unsigned, so one above 127
                                                // sorts after the letters even where char is signed.
                                                // "Zoo" compares as "zoo" and so follows "apple";
                                                // "art" precedes "arts", being its beginning.
                                                return static_cast<unsigned char>(CString::ToLower(x))
                                                    < static_cast<unsigned char>(CString::ToLower(y));
                                            });
    });
}

// The groups a list operand names: a group key in any case, or a length, which names both
// groups of that length. Empty when it names none.
std::set<int> GroupsNamedBy(const std::string& operand)
{
    std::set<int> groups;
    for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group) {
        const std::string key = CWordDictionary::GroupKeyAt(group).str();
        // The character after "Word" is the length: "Word40" gives "4" and "Word3" gives "3". A
        // key therefore needs at least four characters before this point, as substr throws when it
        // starts beyond the end.
        const std::string length = key.substr(4, 1);
        if (LowerCased(operand) == LowerCased(key) || operand == length)
            groups.insert(group);
    }
    return groups;
}

} // namespace

// Console holds references to its two streams, so both must outlive the tool.
CWordsTool::CWordsTool(Console console) : m_console(console) {}

int CWordsTool::Run(const std::vector<std::string>& args)
{
    Options options;
    bool optionsEnd = false;
    for (const std::string& arg : args) {
        // The first argument that is no option is the command and the later ones are its operands,
        // so options may stand before, between or after them.
        if (optionsEnd || !IsOption(arg)) {
            if (options.command.empty())
                options.command = arg;
            else
                options.operands.push_back(arg);
        } else if (arg == "--") {
            // From here on a leading dash means nothing special: "export -- -n" writes to a file
            // named -n. A lone "-" still means standard output there, as Export decides that for
            // itself.
            optionsEnd = true;
        } else if (arg == "-h" || arg == "--help") {
            // Arguments are taken in order, so help is printed even when a wrong option follows,
            // while a wrong option before it ends the run first.
            PrintHelp();
            return DONE;
        } else if (arg == "--version") {
            m_console.out << kProgram << " (Lexigrid) " << LEXIGRID_VERSION << '\n';
            return DONE;
        } else if (arg == "-n" || arg == "--dry-run") {
            options.dryRun = true;
        } else if (arg == "--keep-capitals") {
            options.keepCapitals = true;
        } else if (arg == "-q" || arg == "--quiet") {
            options.quiet = true;
        } else {
            return UsageError("unknown option '" + arg + "'");
        }
    }
    if (options.command.empty())
        return UsageError("no command given");
    // This waits until all arguments are read, because the options may come before the command.
    // When both are given, the message names --dry-run.
    if (options.command != "import" && (options.dryRun || options.keepCapitals))
        return UsageError(std::string(options.dryRun ? "--dry-run" : "--keep-capitals") + " is an option of import only");

    // A new command needs its line here besides its method. Names are matched exactly, so "List"
    // is unknown.
    static const struct {
        const char* name;
        int (CWordsTool::*run)(const Options&);
    } commands[] = {
        {"import", &CWordsTool::Import}, {"list", &CWordsTool::List},     {"add", &CWordsTool::Add},
        {"remove", &CWordsTool::Remove}, {"export", &CWordsTool::Export}, {"stats", &CWordsTool::Stats},
    };
    for (const auto& command : commands) {
        if (options.command == command.name)
            return (this->*command.run)(options);
    }
    return UsageError("unknown command '" + options.command + "'");
}

int CWordsTool::UsageError(const std::string& problem)
{
    m_console.err << kProgram << ": " << problem << "; try '" << kProgram << " --help'\n";
    return FAILED;
}

void CWordsTool::Complain(const std::string& subject, const std::string& text)
{
    m_console.err << kProgram << ": " << subject << ": " << text << '\n';
}

int CWordsTool::Fail(const std::string& name, const std::string& reason)
{
    Complain(name, reason);
    return FAILED;
}

// A listing of part of the dictionary, or of none of it, would pass for the whole.
int CWordsTool::CheckReadable()
{
    // Only the snapshot's failure is of use here; the calling command then opens the dictionary
    // for itself.
    const CProfileSnapshot file(CProfileLocation::DICTIONARY_FILE);
    if (file.ReadFailure().empty())
        return DONE;
    return Fail(file.Path(), "cannot read the dictionary: " + file.ReadFailure());
}

int CWordsTool::WriteFailed(const CWriteStatus& result)
{
    return Fail(result.path, "cannot write the dictionary: " + result.reason);
}

void CWordsTool::PrintHelp()
{
    m_console.out << kHelp;
}

int CWordsTool::Import(const Options& options)
{
    // A dry run counts against what is stored, which a dictionary read in part would belie.
    if (options.dryRun) {
        if (const int status = CheckReadable(); status != DONE)
            return status;
    }
    // Kept for the failure message below, which may suggest a package only when the user named no
    // list.
    const bool systemList = options.operands.empty();
    CWordImport import(systemList ? std::vector<std::string> {m_console.systemWordList} : options.operands,
                       options.keepCapitals, m_console.standardInput);
    CProgressBar bar(m_console.err, m_console.errIsTerminal, "Reading words");
    const auto showProgress = [&bar](std::uint64_t done, std::uint64_t total) {
        bar.Update(done, total);
        return true;
    };
    // Both calls leave their counts and errors in the import object, which the lines below read,
    // so a dry run and a real one share all the reporting.
    const CWordImport::Outcome outcome = options.dryRun ? import.Count(showProgress) : import.Import(showProgress);
    // The bar and the complaints share the error stream, so the bar is ended before anything is
    // said.
    bar.Finish();
    if (outcome == CWordImport::Outcome::ReadFailed) {
        // F_OK asks only whether the list exists. One that is there but cannot be read gets the
        // plain reason, as installing the package would not help.
        if (systemList && access(m_console.systemWordList.c_str(), F_OK) != 0)
            return Fail(import.FailedList(), import.ReadError() + "; install the package " + WORD_LIST_PACKAGE
                                                 + " or name a word list");
        return Fail(import.FailedList(), import.ReadError());
    }
    if (outcome == CWordImport::Outcome::WriteFailed)
        return WriteFailed(import.Written());
    if (!options.quiet)
        import.Print(m_console.out, options.dryRun);
    // A run that finds no new word ends in NOTHING without being an error; --quiet drops the
    // summary but leaves this answer to scripts.
    return import.AddedTotal() > 0 ? DONE : NOTHING;
}

int CWordsTool::List(const Options& options)
{
    if (options.operands.size() > 1)
        return UsageError("list takes at most one group");
    std::set<int> groups;
    if (options.operands.empty()) {
        for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group)
            groups.insert(group);
    } else {
        groups = GroupsNamedBy(options.operands.front());
        if (groups.empty())
            return UsageError("no group '" + options.operands.front() + "': name Word3, Word40 ... Word71 or a length from 3 to 7");
    }
    if (const int status = CheckReadable(); status != DONE)
        return status;
    std::vector<CString> words;
    for (CString& word : CWordDictionary().ListWords()) {
        // GroupOf gives -1 for a length no group takes, and the set holds only real indexes, so
        // such a word is left out even when no group was named. The group is worked out before the
        // word is moved away.
        if (groups.count(CWordRule::GroupOf(word.str())))
            words.push_back(std::move(word));
    }
    SortAsTheDeleteDialog(words);
    for (const CString& word : words)
        m_console.out << word.c_str() << '\n';
    return words.empty() ? NOTHING : DONE;
}

// The dictionary itself tells which words are stored or repeated: a batch skips them, as
// FindSlot would find them, in its one read of the file. Refusals are told in the order of the
// words. A full group refuses its words while the others are filed, so only a batch that comes
// back without its fates was not written.
int CWordsTool::Add(const Options& options)
{
    if (options.operands.empty())
        return UsageError("add needs a word");
    // These are views into the operands, not copies, so the operands must stay unchanged until
    // AddBatch has returned.
    std::vector<std::string_view> candidates;
    for (const std::string& operand : options.operands) {
        if (CWordRule::Judge(operand).fault == CWordRule::Fault::None)
            candidates.emplace_back(operand);
    }
    using Fate = CWordDictionary::Fate;
    std::vector<Fate> fates;
    const CWriteStatus result = CWordDictionary().AddBatch(
        candidates.size(), [&candidates](std::size_t at) { return candidates[at]; }, &fates);
    if (!result && fates.empty())
        return WriteFailed(result);
    bool refused = false;
    // Steps through the fates in time with the operands, moving on only for words that went into
    // the batch. With "cat x1y dog" the fates are those of cat and dog: cat takes fates[0], x1y
    // takes none and dog takes fates[1]. Judge must therefore answer here as it did when the
    // candidates were gathered.
    std::size_t candidate = 0;
    for (const std::string& operand : options.operands) {
        const CWordRule::Fault fault = CWordRule::Judge(operand).fault;
        // Filed is a mere filler for a word that broke a rule; both tests below look at the fault
        // first.
        const Fate fate = fault == CWordRule::Fault::None ? fates[candidate++] : Fate::Filed;
        if (fault == CWordRule::Fault::None && fate == Fate::Filed)
            continue;
        Complain(operand, fault != CWordRule::Fault::None ? CWordRule::Explain(fault)
                          : fate == Fate::GroupFull       ? "Its word group is full."
                                                          : "This word is already present in the dictionary.");
        refused = true;
    }
    // One refused word is enough for NOTHING, even if the rest of the batch was filed.
    return refused ? NOTHING : DONE;
}

int CWordsTool::Remove(const Options& options)
{
    if (options.operands.empty())
        return UsageError("remove needs a word");
    // A word in a dictionary read in part, or not at all, is not known to be missing.
    if (const int status = CheckReadable(); status != DONE)
        return status;
    CWordDictionary dictionary;
    bool refused = false;
    for (const std::string& operand : options.operands) {
        // DeleteWord returns false both for a missing word and for a failed write, and this status
        // tells them apart. It is made anew for each word so that no earlier result is read. A
        // failed write ends the command, leaving the later words untried, while a missing word is
        // only reported.
        CWriteStatus written;
        if (dictionary.DeleteWord(CString(operand), &written))
            continue;
        if (!written)
            return WriteFailed(written);
        Complain(operand, "not in the dictionary");
        refused = true;
    }
    return refused ? NOTHING : DONE;
}

int CWordsTool::Export(const Options& options)
{
    if (options.operands.size() > 1)
        return UsageError("export takes at most one file");
    if (const int status = CheckReadable(); status != DONE)
        return status;
    // The words go out in the order the dictionary lists them, without the sorting that List does.
    const std::vector<CString> words = CWordDictionary().ListWords();
    const bool toFile = !options.operands.empty() && options.operands.front() != "-";
    if (toFile) {
        std::string text;
        for (const CString& word : words)
            (text += word.str()) += '\n';
        // An empty dictionary comes through here too: the file is replaced with an empty text, and
        // the command then answers NOTHING.
        if (const CWriteStatus written = CAtomicFileWriter::Replace(options.operands.front(), text); !written)
            return Fail(options.operands.front(), written.reason);
    } else {
        CProgressBar bar(m_console.err, m_console.errIsTerminal, "Writing words");
        for (std::size_t i = 0; i < words.size(); ++i) {
            m_console.out << words[i].c_str() << '\n';
            // Of 10000 words, those at 0, 4096 and 8192 move the bar.
            if (i % kExportChunkWords == 0)
                bar.Update(i, words.size());
        }
        // Output may still sit in the stream's buffer, where a full disk goes unnoticed. Flushing
        // first brings the error out in time for the test below to report it.
        m_console.out.flush();
        if (!m_console.out)
            return Fail("(standard output)", "write error");
    }
    return words.empty() ? NOTHING : DONE;
}

int CWordsTool::Stats(const Options& options)
{
    if (!options.operands.empty())
        return UsageError("stats takes no argument");
    if (const int status = CheckReadable(); status != DONE)
        return status;
    const CWordDictionary dictionary;
    int total = 0;
    m_console.out << "Group     Words  Letters\n";
    for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group) {
        const CString key = CWordDictionary::GroupKeyAt(group);
        const int count = dictionary.GetCount(key);
        // A negative count is added as 0 so that it cannot lower the total, though its row shows
        // it as it is: 10, -1 and 5 make 15.
        total += std::max(count, 0);
        // setw holds for one item only, but left and right stay in force, so each row sets them
        // again. The widths 7 and 8 end the count under the last letter of "Words" in the heading.
        m_console.out << std::left << std::setw(7) << key.c_str() << std::right << std::setw(8) << count << "  "
                      << CWordRule::DescribeGroup(group) << '\n';
    }
    m_console.out << std::left << std::setw(7) << "All" << std::right << std::setw(8) << total << "\n\n";
    m_console.out << "Level  Secret words from\n";
    // The numbers align to the right under "Level" because the total's row left the stream set to
    // right.
    for (int level = 0; level <= kHighestLevel; ++level)
        m_console.out << std::setw(5) << level << "  "
                      << (CSecretPicker::DrawsFromDictionary(level) ? "the dictionary" : "the built-in list") << '\n';
    // "nine" is plain text and has to follow GROUP_COUNT by hand, unlike the number of words.
    m_console.out << "(The dictionary serves once each of its nine groups holds "
                  << CSecretPicker::MIN_WORDS_PER_GROUP << " words or more.)\n";
    // Counts of zero are an answer as well, so an empty dictionary gives DONE here, where list and
    // export give NOTHING.
    return DONE;
}
