#include "CHighScoreTable.h"

#include "CProfileLocation.h"
#include "CProfileReader.h"
#include "CProfileSnapshot.h"
#include "CProfileTransaction.h"
#include "PlayerName.h"
#include "ScoreText.h"

namespace {

constexpr const char* kHighSection = "High";
constexpr const char* kDefaultScore = "-100";
constexpr const char* kDefaultName = "Idiot";
constexpr int kBufferSize = 10;
// A name's key is read with room for eight characters of UTF-8; what it keeps of them is what
// the read of 9 bytes keeps of a Latin-1 name.
constexpr int kNameBufferSize = 8 * 4 + 1;
constexpr int kNameWidth = 8;
constexpr int kRows = 3;

const char* const kScoreKeys[kRows] = {"1", "2", "3"};
const char* const kNameKeys[kRows] = {"1n", "2n", "3n"};

void ReadRows(const CProfileReader& profile, HIGHSCOREENTRY (&rows)[kRows])
{
    for (int row = 0; row < kRows; ++row) {
        rows[row].strScore = profile.GetString(kHighSection, kScoreKeys[row], kDefaultScore, kBufferSize);
        rows[row].fScore = ParseScore(rows[row].strScore);
    }
    for (int row = 0; row < kRows; ++row)
        rows[row].strName =
            NameAsRead(profile.GetString(kHighSection, kNameKeys[row], kDefaultName, kNameBufferSize), kBufferSize - 1);
}

void WriteRows(CProfileTransaction& file, const HIGHSCOREENTRY (&rows)[kRows])
{
    for (int row = 0; row < kRows; ++row)
        file.WriteString(kHighSection, kScoreKeys[row], rows[row].strScore);
    for (int row = 0; row < kRows; ++row)
        file.WriteString(kHighSection, kNameKeys[row], rows[row].strName);
}

// A tie does not beat a row: the row that was there first stays above.
bool Beats(float score, const HIGHSCOREENTRY& row)
{
    return score > row.fScore;
}

HIGHSCOREENTRY Row(const CString& name, float score)
{
    return HIGHSCOREENTRY {name, FormatScore(score), score};
}

// A row that moves down keeps its name and has its score written anew.
HIGHSCOREENTRY MovedDown(const HIGHSCOREENTRY& row)
{
    return Row(row.strName, row.fScore);
}

HIGHSCOREENTRY DefaultRow()
{
    return HIGHSCOREENTRY {kDefaultName, kDefaultScore, ParseScore(kDefaultScore)};
}

// Counted in characters, whatever their bytes.
CString PaddedName(const CString& name)
{
    const CString text = NameText(name);
    const int length = NameLength(text);
    return StoredName(length >= kNameWidth ? text : text + CString(' ', kNameWidth - length));
}

// What a row reads as once written: the file keeps no more than a read takes.
HIGHSCOREENTRY AsStored(const HIGHSCOREENTRY& row)
{
    HIGHSCOREENTRY stored = row;
    stored.strName = NameAsRead(row.strName, kBufferSize - 1);
    stored.strScore = row.strScore.Left(kBufferSize - 1);
    stored.fScore = ParseScore(stored.strScore);
    return stored;
}

} // namespace

void CHighScoreTable::Load()
{
    ReadRows(CProfileSnapshot(CProfileLocation::SETTINGS_FILE), m_entries);
}

bool CHighScoreTable::Qualifies(float score) const
{
    return Beats(score, m_entries[kRows - 1]);
}

CWriteStatus CHighScoreTable::Insert(const CString& name, float score)
{
    CProfileTransaction file(CProfileLocation::SETTINGS_FILE);
    // Ranked against the table as it is in the file now, so that a score recorded meanwhile by
    // another running game is kept rather than overwritten with the rows loaded before it.
    HIGHSCOREENTRY stored[kRows];
    ReadRows(file, stored);
    TakeRows(stored);
    if (!Beats(score, stored[kRows - 1]))
        return CWriteStatus();
    HIGHSCOREENTRY rows[kRows] = {stored[0], stored[1], stored[2]};
    const HIGHSCOREENTRY entry = Row(PaddedName(name), score);
    if (Beats(score, rows[0])) {
        rows[2] = MovedDown(rows[1]);
        rows[1] = MovedDown(rows[0]);
        rows[0] = entry;
    } else if (Beats(score, rows[1])) {
        rows[2] = MovedDown(rows[1]);
        rows[1] = entry;
    } else {
        rows[2] = entry;
    }
    WriteRows(file, rows);
    const CWriteStatus written = file.Commit();
    if (written) {
        for (HIGHSCOREENTRY& row : rows)
            row = AsStored(row);
        TakeRows(rows);
    }
    return written;
}

CWriteStatus CHighScoreTable::Reset()
{
    CProfileTransaction file(CProfileLocation::SETTINGS_FILE);
    HIGHSCOREENTRY rows[kRows];
    ReadRows(file, rows);
    const HIGHSCOREENTRY defaults[kRows] = {DefaultRow(), DefaultRow(), DefaultRow()};
    WriteRows(file, defaults);
    const CWriteStatus written = file.Commit();
    TakeRows(written ? defaults : rows);
    return written;
}

void CHighScoreTable::TakeRows(const HIGHSCOREENTRY (&rows)[3])
{
    for (int row = 0; row < kRows; ++row)
        m_entries[row] = rows[row];
}
