/*
 * Drives the real store and a plain model of it through the same random steps and records where
 * the two disagree. Run first gives both files random content; each step then applies one
 * operation to the store and its counterpart to m_model, and Check compares the files' bytes and
 * the store's reads with the model. A step that changes one side alone shows up as a difference in
 * that check. Steps and checks draw from the same m_choices, so the choices fix the whole run.
 * Differ collects the disagreements, and Report prints them after the history of steps is gathered
 * in m_history.
 */
#include "RandomStoreRun.h"

#include "CHighScoreTable.h"
#include "CProfileDocument.h"
#include "CProfileFile.h"
#include "CProfileSnapshot.h"
#include "CProfileTransaction.h"
#include "CStatisticsTable.h"
#include "CWordDictionary.h"
#include "DisplaySetting.h"
#include "FileBytes.h"
#include "FiledWords.h"
#include "LevelSetting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

namespace {

// Once the store and the model part, one check can find a difference in nearly every section and
// group, so Differ keeps the first twelve and drops the rest.
constexpr std::size_t kMostDifferences = 12;
// Rooms for GetString, from none at all to more than most values need, so that cutting a text
// short is compared as well as reading it whole.
const int kBufferSizes[] = {0, 1, 5, 10, 20, 100, 5000};
// What another program may put in place of one byte of a file.
const char kChangedBytes[] = {'1', 'q', 'Z', '=', ';', '[', ']', '\n'};

// Text as a C string literal would spell it, long texts shortened in the middle.
std::string Quoted(std::string_view text)
{
    // A text of up to 160 bytes is shown whole. Of a longer one the first and last 80 bytes are
    // shown: with 200 bytes, 0 to 79 and 120 to 199.
    constexpr std::size_t kLongest = 160;
    std::string shown = "\"";
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The jump happens once: it lands at size - 80, which is at least 81 for a text longer
        // than 160, so the index never equals 80 again.
        if (text.size() > kLongest && at == kLongest / 2) {
            shown += "\" ... \"";
            at = text.size() - kLongest / 2;
        }
        // Where char is signed, a byte such as 0xff would be negative: it would miss the test for
        // 127 and above, and print with sign extension instead of as two hex digits.
        const auto ch = static_cast<unsigned char>(text[at]);
        if (ch == '\n')
            shown += "\\n";
        else if (ch == '\r')
            shown += "\\r";
        else if (ch == '\t')
            shown += "\\t";
        else if (ch == '"' || ch == '\\')
            shown += std::string("\\") + static_cast<char>(ch);
        else if (ch < 32 || ch >= 127) {
            // The longest escape is four characters, such as \xff, and its terminating null, so
            // eight bytes leave room.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", ch);
            shown += escaped;
        } else
            shown += static_cast<char>(ch);
    }
    // The full size follows a shortened text, since the two halves alone do not tell how much was
    // left out.
    if (text.size() > kLongest)
        shown += "\" (" + std::to_string(text.size()) + " bytes)";
    else
        shown += "\"";
    return shown;
}

// A missing value shows without quotes, which keeps it apart from an empty value and from the text
// "nothing".
std::string Shown(const std::optional<std::string>& value)
{
    return value ? Quoted(*value) : "nothing";
}

std::string Shown(const std::vector<std::string>& texts)
{
    std::string shown = "{";
    // A size above 1 means that a text is in already: even an empty one adds its two quotes to the
    // opening brace.
    for (const std::string& text : texts)
        shown += (shown.size() > 1 ? ", " : "") + Quoted(text);
    return shown + "}";
}

// One digit for each entry in order, so 101 means that the first and third words were filed and
// the second was not.
std::string Shown(const std::vector<bool>& bits)
{
    std::string shown;
    for (const bool bit : bits)
        shown += bit ? '1' : '0';
    return shown;
}

// Where two texts first differ, line by line, and both texts.
std::string TextDifference(const std::string& expected, const std::string& actual)
{
    // SplitLines keeps a line's end apart from its body, so a line that differs only in its line
    // end counts as different too.
    const std::vector<ProfileModel::Line> want = ProfileModel::SplitLines(expected);
    const std::vector<ProfileModel::Line> got = ProfileModel::SplitLines(actual);
    std::size_t line = 0;
    while (line < want.size() && line < got.size() && want[line].body == got[line].body
           && want[line].end == got[line].end)
        ++line;
    // When one text is the start of the other, the search stops past the shorter one's last line,
    // and that side shows "(no line)" instead of reading beyond the vector.
    const auto lineAt = [](const std::vector<ProfileModel::Line>& lines, std::size_t at) {
        return at < lines.size() ? Quoted(lines[at].body + lines[at].end) : std::string("(no line)");
    };
    return "line " + std::to_string(line + 1) + " should be " + lineAt(want, line) + ", is " + lineAt(got, line)
        + "\n    the model's file: " + Quoted(expected) + "\n    the file on disk: " + Quoted(actual);
}

// Copies the viewed text, so that the result can be compared with the model's strings and shown
// without relying on the reader's storage.
std::optional<std::string> Optional(const std::optional<std::string_view>& value)
{
    return value ? std::optional<std::string>(std::string(*value)) : std::nullopt;
}

std::vector<std::string> Texts(const std::vector<CString>& words)
{
    std::vector<std::string> texts;
    for (const CString& word : words)
        texts.push_back(word.str());
    return texts;
}

// lstat describes a symbolic link itself and not its target. A path that cannot be read gives an
// all-zero identity, so a file missing both before and after a step compares as unchanged.
struct stat IdentityOf(const std::filesystem::path& path)
{
    struct stat identity {};
    if (lstat(path.c_str(), &identity) != 0)
        identity = {};
    return identity;
}

// A new file renamed over the old one shows as another inode, a write in place as another
// modification time. The size is not compared.
bool SameIdentity(const struct stat& a, const struct stat& b)
{
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_mtim.tv_sec == b.st_mtim.tv_sec
        && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

} // namespace

// Each entry of m_files points to its model inside this object's own m_model, so a memberwise copy
// would go on using the models of the object it was copied from. The name is what the store is
// called with; the path is for reading and writing the file behind the store's back.
RandomStoreRun::RandomStoreRun(Choices& choices, std::filesystem::path settingsPath,
                               std::filesystem::path dictionaryPath)
    : m_choices(choices),
      m_input(choices),
      m_files {{"Lexigrid.ini", std::move(settingsPath), &m_model.settings, {}, 0},
               {"Lexigrid.dct", std::move(dictionaryPath), &m_model.dictionary, {}, 0}}
{
}

// True when no check found a difference. Step 0 stands for the files as given, which are checked
// before the store has written anything.
bool RandomStoreRun::Run(int steps)
{
    m_step = 0;
    GiveFiles();
    Check();
    // The first step that leaves a difference is the last one taken, since later steps would only
    // repeat or blur it.
    for (m_step = 1; m_differences.empty() && m_step <= steps; ++m_step) {
        for (File& file : m_files) {
            // The state before the step is what CheckFile compares with afterwards, to tell a file
            // that was written from one that was left alone.
            file.identity = IdentityOf(file.path);
            file.edits = file.model->Edits();
        }
        try {
            m_history.push_back(TakeStep());
        } catch (const std::exception& error) {
            // A step that throws still gets its entry, so that the history's index goes on
            // matching the step number.
            m_history.push_back("(a step that threw)");
            Differ(std::string("the store threw: ") + error.what());
        }
        Check();
    }
    // The loop has counted one step further before its condition stopped it: a difference after
    // step 3 leaves m_step at 4, and one found in the check before the loop leaves it at 1, which
    // becomes 0.
    if (!m_differences.empty())
        --m_step;
    return m_differences.empty();
}

std::string RandomStoreRun::Report() const
{
    std::ostringstream report;
    report << "after step " << m_step << ":\n";
    for (const std::string& difference : m_differences)
        report << "  " << difference << "\n";
    report << "the run:\n";
    // The index is the step number: entry 0 describes the files as given, and each step adds one
    // entry.
    for (std::size_t at = 0; at < m_history.size(); ++at)
        report << "  " << at << ": " << m_history[at] << "\n";
    return report.str();
}

void RandomStoreRun::Differ(const std::string& what)
{
    if (m_differences.size() < kMostDifferences)
        m_differences.push_back(what);
}

void RandomStoreRun::GiveFiles()
{
    std::string given = "the files as given:";
    for (File& file : m_files) {
        const std::optional<std::string> bytes =
            file.model == &m_model.settings ? m_input.SettingsFile() : m_input.DictionaryFile();
        // Without bytes nothing is written and the model stays as constructed, which stands for a
        // file that does not exist.
        if (bytes) {
            WriteBytes(file.path, *bytes);
            *file.model = ProfileModel(*bytes);
        }
        // Taken after the write above, so that the first check does not blame the store for it.
        file.identity = IdentityOf(file.path);
        file.edits = file.model->Edits();
        given += std::string(" ") + file.name + " " + (bytes ? Quoted(*bytes) : "missing");
    }
    m_history.push_back(given);
}

std::string RandomStoreRun::TakeStep()
{
    // The number of cases is the weight of a step: WriteString has 5 chances in 27, ReplaceFile
    // only the one that is left over. Changing the cases or the 27 changes the run that a seed
    // stands for, so seeds noted from earlier failures no longer repeat them.
    switch (m_choices.Below(27)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return WriteString();
    case 5:
    case 6:
        return Transaction();
    case 7:
    case 8:
        return RunOfEdits();
    case 9:
    case 10:
    case 11:
        return AddWord();
    case 12:
    case 13:
        return AddWords(false);
    case 14:
        return AddWords(true);
    case 15:
    case 16:
    case 17:
        return DeleteWord();
    case 18:
    case 19:
        return InsertScore();
    case 20:
        return ResetScores();
    case 21:
    case 22:
        return SaveLevel();
    case 23:
    case 24:
        return UpdateStatistics();
    case 25:
        return ResetStatistics();
    default:
        return ReplaceFile();
    }
}

RandomStoreRun::File& RandomStoreRun::AnyFile()
{
    return m_files[m_choices.Below(2)];
}

// A word the dictionary holds, now and then in other case, or any word.
std::string RandomStoreRun::KnownWord()
{
    // m_listed is the model's list as of the last check, so it is not renewed within a step. The
    // test for an empty list comes first because Below must have something to choose from.
    if (m_listed.empty() || m_choices.OneIn(3))
        return m_input.Word();
    const std::string& word = m_listed[m_choices.Below(static_cast<std::uint32_t>(m_listed.size()))];
    return m_choices.OneIn(6) ? m_input.Recased(word) : word;
}

std::string RandomStoreRun::WriteString()
{
    File& file = AnyFile();
    // Each draw has a statement of its own. As arguments of one call they could be evaluated in
    // any order, and a seed would then give different runs with different compilers.
    const std::string section = m_input.Section();
    const std::string key = m_input.Key();
    const std::string value = m_input.Value();
    const std::string what = std::string("CProfileFile::WriteString(") + Quoted(section) + ", " + Quoted(key) + ", "
        + Quoted(value) + ", " + file.name + ")";
    const CWriteStatus written = CProfileFile::WriteString(section.c_str(), key.c_str(), value.c_str(), file.name);
    const bool refused = file.model->Set(section, key, value) == ProfileModel::Edit::Refused;
    // Being stored and being refused are opposites, so equal flags mean disagreement: either the
    // store took what the model refused, or it refused what the model took.
    if (written.ok == refused)
        Differ(what + (refused ? " was not refused" : " was refused: " + written.reason));
    return what;
}

// One write in the transaction, whose reads must then see it.
std::string RandomStoreRun::WriteInTransaction(CProfileTransaction& transaction, File& file, bool& refused)
{
    const std::string section = m_input.Section();
    const std::string key = m_input.Key();
    const std::string value = m_input.Value();
    transaction.WriteString(section.c_str(), key.c_str(), value.c_str());
    // Set stands left of the || so that it is called for each write. The other way round, one
    // refusal would keep all later writes of the transaction out of the model.
    refused = file.model->Set(section, key, value) == ProfileModel::Edit::Refused || refused;
    const std::string what = "WriteString(" + Quoted(section) + ", " + Quoted(key) + ", " + Quoted(value) + ")";
    // Read before the commit, so this covers what the transaction itself holds and not what is on
    // disk. Both sides get the same default, so a key missing from both agrees.
    const std::string read = transaction.GetString(section.c_str(), key.c_str(), "(none)", 5000).str();
    const std::string expected = StoreModel::GetString(*file.model, section, key, "(none)", 5000);
    if (read != expected)
        Differ("after " + what + " the transaction reads " + Quoted(read) + ", not " + Quoted(expected));
    return what;
}

// The commit is refused when some write was, and stored otherwise.
void RandomStoreRun::Commit(CProfileTransaction& transaction, const std::string& what, bool refused)
{
    // The model is not rolled back when a write was refused: the other writes of the transaction
    // stay in it, and the next CheckFile looks for them in the file.
    const CWriteStatus written = transaction.Commit();
    if (written.ok == refused)
        Differ(what + (refused ? ": the commit did not say a write was refused" : ": refused, " + written.reason));
}

std::string RandomStoreRun::Transaction()
{
    File& file = AnyFile();
    std::string what = std::string("a transaction of ") + file.name + ":";
    bool refused = false;
    CProfileTransaction transaction(file.name);
    // The flag gathers over all the writes, so a single refused one among them is enough for the
    // commit to be expected to fail.
    for (int writes = m_choices.Between(2, 6); writes > 0; --writes)
        what += " " + WriteInTransaction(transaction, file, refused);
    Commit(transaction, what, refused);
    return what;
}

// A run of edits to one section in one call, as the dictionary moves a group's words, now and
// then between other writes of the same transaction.
std::string RandomStoreRun::RunOfEdits()
{
    File& file = AnyFile();
    const std::string section = m_input.Section();
    // Half of the runs number their keys in sequence; the others draw each key alone, so a key can
    // come up more than once in one call.
    const bool numbered = m_choices.OneIn(2);
    const std::string group = m_input.Recased(StoreModel::GroupKeyOf(m_input.Word()));
    const int first = m_choices.Between(1, 4);
    std::vector<std::pair<std::string, std::string>> edits;
    for (int at = m_choices.Between(1, 40); at > 0; --at) {
        // The number grows with the edits made so far: with first at 3, the keys end in 3, 4, 5
        // and so on.
        std::string key = numbered ? group + std::to_string(first + static_cast<int>(edits.size())) : m_input.Key();
        edits.emplace_back(std::move(key), m_choices.OneIn(2) ? m_input.Word() : m_input.Value());
    }
    std::string what = std::string("in a transaction of ") + file.name + ":";
    bool refused = false;
    CProfileTransaction transaction(file.name);
    if (m_choices.OneIn(3))
        what += " " + WriteInTransaction(transaction, file, refused);
    // The edits are complete by now and no longer change, so their strings stay in place for the
    // writes made from them, whether KeyValue copies them or only views them.
    std::vector<CProfileDocument::KeyValue> writes;
    what += " WriteStrings(" + Quoted(section);
    for (const auto& [key, value] : edits) {
        writes.push_back(CProfileDocument::KeyValue {key, value});
        // The model takes the edits one by one in the order of the call, so WriteStrings must come
        // to the same result as that many single writes.
        refused = file.model->Set(section, key, value) == ProfileModel::Edit::Refused || refused;
        what += ", " + Quoted(key) + "=" + Quoted(value);
    }
    what += ")";
    transaction.WriteStrings(section.c_str(), writes);
    // Probes only keys that the run wrote. For a key written twice, the model's reading after both
    // writes is the one that counts.
    for (int probes = 0; probes < 3; ++probes) {
        const std::string& key = edits[m_choices.Below(static_cast<std::uint32_t>(edits.size()))].first;
        const std::string read = transaction.GetString(section.c_str(), key.c_str(), "(none)", 5000).str();
        const std::string expected = StoreModel::GetString(*file.model, section, key, "(none)", 5000);
        if (read != expected)
            Differ("after the run the transaction reads " + Quoted(key) + " as " + Quoted(read) + ", not " + Quoted(expected));
    }
    // A write after the run finds out whether the transaction is still in order once a whole run
    // has gone through it.
    if (m_choices.OneIn(3))
        what += " " + WriteInTransaction(transaction, file, refused);
    Commit(transaction, what, refused);
    return what;
}

std::string RandomStoreRun::AddWord()
{
    const std::string word = m_input.Word();
    const std::string what = "CWordDictionary::AddWord(" + Quoted(word) + ")";
    const CWriteStatus written = CWordDictionary().AddWord(word);
    const bool stored = m_model.AddWord(word);
    // Here the model tells whether the word was stored, not whether it was refused, so the flags
    // must be equal and the test is the reverse of the one in WriteString.
    if (written.ok != stored)
        Differ(what + (stored ? " was refused: " + written.reason : " was stored in a full group"));
    return what;
}

// AddWords, or AddBatch after a dry run of it, which tells the fates that the batch then meets.
std::string RandomStoreRun::AddWords(bool asBatch)
{
    std::vector<std::string> texts;
    // From the second word on, one in four repeats an earlier word of the same call, so a batch
    // also meets words that it has just filed itself.
    for (int count = m_choices.Between(1, 8); count > 0; --count)
        texts.push_back(texts.empty() || !m_choices.OneIn(4) ? KnownWord() : texts[m_choices.Below(texts.size())]);
    const std::vector<CString> words(texts.begin(), texts.end());
    const std::string what = std::string("CWordDictionary::") + (asBatch ? "AddBatch" : "AddWords") + Shown(texts);
    std::vector<bool> filed;
    CWriteStatus written;
    if (asBatch) {
        // The dry run has to come before the batch: afterwards the dictionary holds the words
        // already, and their fates would be others.
        const std::vector<CWordDictionary::Fate> told = CWordDictionary().FatesOf(words.size(), TextsOf(words));
        std::vector<CWordDictionary::Fate> fates;
        written = CWordDictionary().AddBatch(words.size(), TextsOf(words), &fates);
        // Fates left empty are not held against the dry run. Every word then counts as not filed,
        // and the comparison with the model below decides whether that is right.
        if (!fates.empty() && fates != told)
            Differ(what + " did not do what its dry run told");
        filed.assign(words.size(), false);
        for (std::size_t at = 0; at < fates.size(); ++at)
            filed[at] = fates[at] == CWordDictionary::Fate::Filed;
    } else {
        written = CWordDictionary().AddWords(words, &filed);
    }
    bool allStored = true;
    // The model adds the words only once, after either kind of call, and clears allStored when a
    // group had no room.
    const std::vector<bool> expected = m_model.AddWords(texts, allStored);
    if (filed != expected)
        Differ(what + " filed " + Shown(filed) + ", not " + Shown(expected));
    if (written.ok != allStored)
        Differ(what + (allStored ? " was refused: " + written.reason : " did not say a group was full"));
    return what;
}

std::string RandomStoreRun::DeleteWord()
{
    const std::string word = KnownWord();
    const std::string what = "CWordDictionary::DeleteWord(" + Quoted(word) + ")";
    CWriteStatus written;
    const bool removed = CWordDictionary().DeleteWord(word, &written);
    // The model's deletion is part of the condition and is carried out whatever the store
    // answered, so both sides have had the same request.
    if (removed != m_model.DeleteWord(word))
        Differ(what + (removed ? " removed it" : " did not remove it") + (written ? "" : ": " + written.reason));
    return what;
}

std::string RandomStoreRun::InsertScore()
{
    const std::string name = m_input.Name();
    // Scores from -110 to 210 in steps of a half, such as 33 / 2 = 16.5. A float holds halves
    // exactly, so the values can be compared with == later.
    const float score = static_cast<float>(m_choices.Between(-220, 420)) / 2;
    std::ostringstream what;
    what << "CHighScoreTable::Insert(" << Quoted(name) << ", " << score << ")";
    CHighScoreTable table;
    table.Load();
    const CWriteStatus written = table.Insert(name, score);
    if (!written)
        Differ(what.str() + " was refused: " + written.reason);
    // This compares the table in memory just after the insertion; CheckSettings then loads another
    // from the file, so a fault in either place is noticed.
    CheckTable(m_model.Insert(name, score), table.m_entries, "after " + what.str() + " the table");
    return what.str();
}

std::string RandomStoreRun::ResetScores()
{
    CHighScoreTable table;
    const CWriteStatus written = table.Reset();
    if (!written)
        Differ("CHighScoreTable::Reset was refused: " + written.reason);
    CheckTable(m_model.Reset(), table.m_entries, "after CHighScoreTable::Reset the table");
    return "CHighScoreTable::Reset()";
}

std::string RandomStoreRun::SaveLevel()
{
    const int level = m_choices.Between(-3, 12);
    const std::string what = "SaveLevel(" + std::to_string(level) + ")";
    CWriteStatus written;
    // The leading :: is needed, as this member function hides the free function of the same name.
    const int saved = ::SaveLevel(level, &written);
    // The levels drawn reach below zero, and both sides return the level they settled on, so the
    // handling of unusual levels is compared too.
    const int expected = m_model.SaveLevel(level);
    if (saved != expected || !written)
        Differ(what + " gave " + std::to_string(saved) + ", not " + std::to_string(expected) + " " + written.reason);
    return what;
}

// The end of a game as the game counts it: played, perhaps won after some guesses.
std::string RandomStoreRun::UpdateStatistics()
{
    const int level = m_choices.Between(-1, 10);
    const bool won = m_choices.OneIn(2);
    const int guesses = m_choices.Between(1, 9);
    // The same function changes the store's figures and the model's, so a difference comes from
    // how they are kept. The streak is set before best is: a win at streak 2 and best 2 makes both
    // 3, while a loss sets the streak to 0 and leaves best at 2.
    const auto change = [won, guesses](LEVELSTATISTICS& figures) {
        ++figures.played;
        figures.streak = won ? figures.streak + 1 : 0;
        figures.best = std::max(figures.best, figures.streak);
        figures.won += won;
        // The guesses run from 1 to 9 and the array from 0, so a win after 4 guesses counts in
        // wins[3]. A lost game adds 0.
        figures.wins[guesses - 1] += won;
    };
    const std::string what = "CStatisticsTable::Update(" + std::to_string(level) + ", a game " + (won ? "won" : "lost")
        + " after " + std::to_string(guesses) + " guesses)";
    CStatisticsTable table;
    const CWriteStatus written = table.Update(level, change);
    m_model.UpdateStatistics(level, change);
    if (!written)
        Differ(what + " was refused: " + written.reason);
    // These are the figures left in the table that made the update; CheckStatistics later loads a
    // fresh table for the same comparison.
    LEVELSTATISTICS expected[STATISTICS_LEVELS];
    m_model.LoadStatistics(expected);
    for (int at = 0; at < STATISTICS_LEVELS; ++at) {
        if (!(table.m_levels[at] == expected[at]))
            Differ("after " + what + " the table holds level " + std::to_string(at) + " as "
                   + CStatisticsTable::FormatValue(table.m_levels[at]) + ", not "
                   + CStatisticsTable::FormatValue(expected[at]));
    }
    return what;
}

std::string RandomStoreRun::ResetStatistics()
{
    const int level = m_choices.OneIn(3) ? CStatisticsTable::ALL_LEVELS : m_choices.Between(0, 9);
    const std::string what = "CStatisticsTable::Reset(" + std::to_string(level) + ")";
    CStatisticsTable table;
    const CWriteStatus written = table.Reset(level);
    // The figures are not compared here: the check after the step loads them from the file and
    // finds any level that was wrongly reset or kept.
    m_model.ResetStatistics(level);
    if (!written)
        Differ(what + " was refused: " + written.reason);
    return what;
}

// The statistics as the file holds them: read afresh, and as a table holds them.
void RandomStoreRun::CheckStatistics(const LEVELSTATISTICS (&levels)[STATISTICS_LEVELS], const std::string& who)
{
    CStatisticsTable table;
    table.Load();
    for (int at = 0; at < STATISTICS_LEVELS; ++at) {
        if (!(table.m_levels[at] == levels[at]))
            Differ(who + " level " + std::to_string(at) + " loads as " + CStatisticsTable::FormatValue(table.m_levels[at])
                   + ", not " + CStatisticsTable::FormatValue(levels[at]));
    }
}

// Another program writes the file, changes one of its bytes in place, or removes it.
std::string RandomStoreRun::ReplaceFile()
{
    File& file = AnyFile();
    // Drawn even when a change of one byte then takes its place. No bytes at all means that the
    // file is to be removed.
    std::optional<std::string> bytes =
        file.model == &m_model.settings ? m_input.SettingsFile() : m_input.DictionaryFile();
    // A change of one byte keeps the file's size, and within the times' granularity its times too:
    // only its content tells.
    if (std::filesystem::exists(file.path) && m_choices.OneIn(3)) {
        bytes = ReadBytes(file.path);
        if (!bytes->empty())
            (*bytes)[m_choices.Below(static_cast<std::uint32_t>(bytes->size()))] = m_choices.OneOf(kChangedBytes);
    }
    if (bytes)
        WriteBytes(file.path, *bytes);
    else
        std::filesystem::remove(file.path);
    *file.model = bytes ? ProfileModel(*bytes) : ProfileModel();
    // Its identity is the other program's doing, not the store's.
    file.identity = IdentityOf(file.path);
    // The model was replaced as a whole, and its count of edits with it, so the count that Run
    // took before the step no longer serves for comparison.
    file.edits = file.model->Edits();
    return std::string("another program ") + (bytes ? "writes " : "removes ") + file.name
        + (bytes ? " as " + Quoted(*bytes) : "");
}

// The checks draw sections, keys and probes from the same choices as the steps, so one more probe
// here shifts all that follows and changes what a seed runs.
void RandomStoreRun::Check()
{
    for (File& file : m_files) {
        CheckFile(file);
        CheckReads(CProfileSnapshot(file.name), *file.model, std::string("CProfileSnapshot of ") + file.name);
        CheckProfileFileReads(file);
    }
    CheckDictionary();
    CheckSettings();
}

void RandomStoreRun::CheckFile(File& file)
{
    const bool exists = std::filesystem::exists(file.path);
    // When only one side has the file there is nothing to compare line by line, so one message
    // stands for all that would follow.
    if (exists != file.model->Exists()) {
        Differ(std::string(file.name) + (exists ? " exists, but the model has no such file" : " is missing"));
        return;
    }
    // Both must hold: the model counted no edit since the step began, and the file on disk is
    // still the same one.
    const bool unwritten = file.model->Edits() == file.edits && SameIdentity(IdentityOf(file.path), file.identity);
    // A write that changes nothing must not touch the file, so a new identity without an edit in
    // the model is an error even when the bytes are equal.
    if (file.model->Edits() == file.edits && !unwritten)
        Differ(std::string(file.name) + " was written, but no write changed it");
    if (!exists)
        return;
    const std::string bytes = ReadBytes(file.path);
    const std::string expected = file.model->Text();
    if (bytes != expected)
        Differ(std::string(file.name) + " differs from the model: " + TextDifference(expected, bytes));

    // The lines that no write touched are there, in their order, independently of where the
    // model puts new lines.
    const std::vector<ProfileModel::Line> onDisk = ProfileModel::SplitLines(bytes);
    // Moves only forward, and past each line it matched, so order and number count. If A and B
    // were untouched and the file now has B before A, A is found second and B counts as lost.
    std::size_t found = 0;
    for (const ProfileModel::Line& line : file.model->Lines()) {
        if (!line.asGiven)
            continue;
        while (found < onDisk.size() && (onDisk[found].body != line.body || onDisk[found].end != line.end))
            ++found;
        if (found == onDisk.size()) {
            Differ(std::string(file.name) + " lost the untouched line " + Quoted(line.body + line.end));
            // The search has used up the file, so every later untouched line would be reported as
            // lost as well.
            break;
        }
        ++found;
    }
    // Bytes that the last check parsed already need no second parse.
    if (!unwritten || m_step == 0)
        CheckReads(CProfileDocument(bytes), *file.model, std::string("a fresh parse of ") + file.name);
}

// Every section of the model and a few other names: its keys in order, each found in any case,
// and reads of keys that may be missing.
template <typename Reader>
void RandomStoreRun::CheckReads(const Reader& reader, const ProfileModel& model, const std::string& who)
{
    // The reader is a CProfileSnapshot or a CProfileDocument; both answer the same calls, so the
    // store's snapshot and a fresh parse are held to the same model.
    std::vector<std::string> sections = model.SectionNames();
    sections.push_back(m_input.Section());
    sections.push_back(m_input.Section());
    // Names are compared exactly here, so a section drawn in other case is still checked, while
    // one with the same spelling is skipped.
    std::set<std::string> checked;
    for (const std::string& section : sections) {
        if (!checked.insert(section).second)
            continue;
        const std::vector<ProfileModel::KeyValue> expected = model.Keys(section);
        std::vector<ProfileModel::KeyValue> keys;
        reader.ForEachKey(section.c_str(), [&keys](std::string_view key, std::string_view value) {
            keys.push_back(ProfileModel::KeyValue {std::string(key), std::string(value)});
        });
        // KeyCount is asked apart from the keys visited, since the two answers could differ from
        // each other as well as from the model.
        if (keys.size() != expected.size() || reader.KeyCount(section.c_str()) != static_cast<int>(expected.size()))
            Differ(who + ": section " + Quoted(section) + " has " + std::to_string(keys.size()) + " keys (KeyCount "
                   + std::to_string(reader.KeyCount(section.c_str())) + "), not " + std::to_string(expected.size()));
        // Goes only as far as the shorter list, because a difference in number, reported above,
        // does not end the check.
        for (std::size_t at = 0; at < std::min(keys.size(), expected.size()); ++at) {
            if (keys[at].key != expected[at].key || keys[at].value != expected[at].value)
                Differ(who + ": key " + std::to_string(at + 1) + " of section " + Quoted(section) + " is "
                       + Quoted(keys[at].key) + "=" + Quoted(keys[at].value) + ", not " + Quoted(expected[at].key)
                       + "=" + Quoted(expected[at].value));
        }
        for (const ProfileModel::KeyValue& line : expected) {
            const std::string key = m_choices.OneIn(4) ? m_input.Recased(line.key) : line.key;
            const auto found = Optional(reader.Find(section.c_str(), key.c_str()));
            if (found != line.value)
                Differ(who + ": [" + section + "] " + Quoted(key) + " reads " + Shown(found) + ", not "
                       + Quoted(line.value));
        }
        // Half of the time, or when the section has no keys, any key is drawn, which may well be
        // missing; the defaults are then compared.
        const std::string key = m_choices.OneIn(2) || expected.empty()
            ? m_input.Key()
            : expected[m_choices.Below(static_cast<std::uint32_t>(expected.size()))].key;
        const int bufferSize = m_choices.OneOf(kBufferSizes);
        const std::string text = reader.GetString(section.c_str(), key.c_str(), "(default)", bufferSize).str();
        const std::string expectedText = StoreModel::GetString(model, section, key, "(default)", bufferSize);
        if (text != expectedText)
            Differ(who + ": GetString of [" + section + "] " + Quoted(key) + " with room for "
                   + std::to_string(bufferSize) + " gives " + Quoted(text) + ", not " + Quoted(expectedText));
        const int number = reader.GetInt(section.c_str(), key.c_str(), -7);
        if (number != StoreModel::GetInt(model, section, key, -7))
            Differ(who + ": GetInt of [" + section + "] " + Quoted(key) + " gives " + std::to_string(number));
    }
}

// The reads through the cache that every game makes.
void RandomStoreRun::CheckProfileFileReads(const File& file)
{
    // These calls go by file name through CProfileFile, so they notice when it still answers from
    // content that a step has since replaced.
    const std::vector<std::string> sections = file.model->SectionNames();
    for (int probe = 0; probe < 2; ++probe) {
        const std::string section = sections.empty() || m_choices.OneIn(3)
            ? m_input.Section()
            : sections[m_choices.Below(static_cast<std::uint32_t>(sections.size()))];
        const std::vector<ProfileModel::KeyValue> keys = file.model->Keys(section);
        const std::string key = keys.empty() || m_choices.OneIn(3)
            ? m_input.Key()
            : m_input.Recased(keys[m_choices.Below(static_cast<std::uint32_t>(keys.size()))].key);
        const int bufferSize = m_choices.OneOf(kBufferSizes);
        const std::string text =
            CProfileFile::GetString(section.c_str(), key.c_str(), "(default)", bufferSize, file.name).str();
        const std::string expected = StoreModel::GetString(*file.model, section, key, "(default)", bufferSize);
        if (text != expected)
            Differ(std::string("CProfileFile::GetString of ") + file.name + " [" + section + "] " + Quoted(key)
                   + " gives " + Quoted(text) + ", not " + Quoted(expected));
        const int number = CProfileFile::GetInt(section.c_str(), key.c_str(), 3, file.name);
        if (number != StoreModel::GetInt(*file.model, section, key, 3))
            Differ(std::string("CProfileFile::GetInt of ") + file.name + " [" + section + "] " + Quoted(key)
                   + " gives " + std::to_string(number));
    }
}

// The snapshot reads every group; the dictionary itself, which reads the file at every call, a few.
void RandomStoreRun::CheckDictionary()
{
    const std::vector<std::string> listed = Texts(CWordDictionary().ListWords());
    // Renewed from the model and not from the store, so that KnownWord chooses among the words
    // that ought to be there.
    m_listed = m_model.ListWords();
    if (listed != m_listed)
        Differ("ListWords gives " + Shown(listed) + ", not " + Shown(m_listed));
    // Made anew for each check, so it reads the dictionary as the step left it.
    const CWordDictionary::Snapshot snapshot;
    const CWordDictionary dictionary;
    // The last entry is a group key in other case, which must read like the group itself.
    std::vector<std::string> groups(std::begin(StoreModel::GROUP_KEYS), std::end(StoreModel::GROUP_KEYS));
    groups.push_back(m_input.Recased(StoreModel::GroupKeyOf(m_input.Word())));
    // The count is compared only at slot 0, so going through the slots of a group asks for it
    // once. Slot 0 is also read as a word.
    const auto compare = [this](const CWordDictionary& reader, const char* who, const std::string& group, int slot) {
        const int count = m_model.GetCount(group);
        if (slot == 0 && reader.GetCount(group) != count)
            Differ(std::string(who) + "::GetCount(" + Quoted(group) + ") gives "
                   + std::to_string(reader.GetCount(group)) + ", not " + std::to_string(count));
        const std::string word = reader.GetWord(group, slot, "*").str();
        if (word != m_model.GetWord(group, slot, "*"))
            Differ(std::string(who) + "::GetWord(" + Quoted(group) + ", " + std::to_string(slot) + ") gives "
                   + Quoted(word) + ", not " + Quoted(m_model.GetWord(group, slot, "*")));
    };
    for (const std::string& group : groups) {
        const int count = m_model.GetCount(group);
        // Reads from slot 0 to one past the last word, but at most to slot 9: a count of 3 gives
        // slots 0 to 4, a count of 20 gives 0 to 9, and a negative one 0 and 1.
        for (int slot = 0; slot <= std::min(std::max(count, 0), 8) + 1; ++slot)
            compare(snapshot, "CWordDictionary::Snapshot", group, slot);
    }
    for (int probe = 0; probe < 2; ++probe) {
        const std::string& group = groups[m_choices.Below(static_cast<std::uint32_t>(groups.size()))];
        compare(dictionary, "CWordDictionary", group, 0);
        // The count comes from the file and may be negative or huge. The clamp keeps the upper
        // bound between 1 and 21, so it never falls below the lower one.
        compare(dictionary, "CWordDictionary", group, m_choices.Between(1, std::clamp(m_model.GetCount(group), 0, 20) + 1));
    }
    for (int probe = 0; probe < 2; ++probe) {
        const std::string word = KnownWord();
        const int slot = dictionary.FindSlot(word);
        if (slot != m_model.FindSlot(word))
            Differ("FindSlot(" + Quoted(word) + ") gives " + std::to_string(slot) + ", not "
                   + std::to_string(m_model.FindSlot(word)));
    }
}

// The rows are taken as a reference to an array of three, so the compiler turns down an array of
// another length.
void RandomStoreRun::CheckTable(const StoreModel::Table& expected, const HIGHSCOREENTRY (&rows)[3],
                                const std::string& who)
{
    for (int row = 0; row < 3; ++row) {
        const StoreModel::Row& want = expected.rows[row];
        const HIGHSCOREENTRY& got = rows[row];
        // NaN is not equal even to itself, so two of them are taken as the same value explicitly.
        const bool sameValue = got.fScore == want.value || (std::isnan(got.fScore) && std::isnan(want.value));
        // The score's text is compared as well as its value: "5" and "5.0" are the same number but
        // not the same row.
        if (got.strName.str() != want.name || got.strScore.str() != want.score || !sameValue) {
            std::ostringstream shown;
            shown << who << ": row " << row + 1 << " is " << Quoted(got.strName.str()) << " "
                  << Quoted(got.strScore.str()) << " (" << got.fScore << "), not " << Quoted(want.name) << " "
                  << Quoted(want.score) << " (" << want.value << ")";
            Differ(shown.str());
        }
    }
}

void RandomStoreRun::CheckSettings()
{
    // Each of these reads starts from a new object, so it shows what was stored and not what a
    // step's own table still holds in memory.
    CHighScoreTable table;
    table.Load();
    CheckTable(m_model.LoadTable(), table.m_entries, "the loaded table");
    if (LoadLevel() != m_model.LoadLevel())
        Differ("LoadLevel gives " + std::to_string(LoadLevel()) + ", not " + std::to_string(m_model.LoadLevel()));
    LEVELSTATISTICS levels[STATISTICS_LEVELS];
    m_model.LoadStatistics(levels);
    CheckStatistics(levels, "the statistics:");
    // Any number but 0 turns the setting on, and a missing key counts as 0. The value gets there
    // through the files given and through plain writes, since no step sets it by a call of its
    // own.
    const bool highContrast = StoreModel::GetInt(m_model.settings, "Display", "HighContrast", 0) != 0;
    // The two are known to differ here, so the opposite of the model's value is what the store
    // gave.
    if (LoadHighContrast() != highContrast)
        Differ(std::string("LoadHighContrast gives ") + (highContrast ? "false" : "true"));
}
