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
constexpr int kScoreBufferSize = 10;
constexpr int kRows = 3;

const char* const kScoreKeys[kRows] = {"1", "2", "3"};
const char* const kNameKeys[kRows] = {"1n", "2n", "3n"};

void ReadRows(const CProfileReader& profile, HIGHSCOREENTRY (&rows)[kRows])
{
    for (int row = 0; row < kRows; ++row) {
        rows[row].strScore = profile.GetString(kHighSection, kScoreKeys[row], kDefaultScore, kScoreBufferSize);
        rows[row].fScore = ParseScore(rows[row].strScore);
        rows[row].strName = NameAsRead(profile.GetString(kHighSection, kNameKeys[row], kDefaultName, NAME_BUFFER_SIZE));
    }
}

// The scores first, then the names: a new file holds its keys as older versions wrote them.
// Afterwards entries are the rows as the file holds them: the rows written, as far as a read takes
// them, or the rows read before when the write failed.
CWriteStatus Rewrite(CProfileTransaction& file, const HIGHSCOREENTRY (&rows)[kRows], HIGHSCOREENTRY (&entries)[kRows])
{
    for (int row = 0; row < kRows; ++row)
        file.WriteString(kHighSection, kScoreKeys[row], rows[row].strScore);
    for (int row = 0; row < kRows; ++row)
        file.WriteString(kHighSection, kNameKeys[row], rows[row].strName);
    const CWriteStatus written = file.Commit();
    if (written)
        ReadRows(file, entries);
    return written;
}

// A row with its score text written anew.
HIGHSCOREENTRY Row(const CString& name, float score)
{
    return HIGHSCOREENTRY {name, FormatScore(score), score};
}

} // namespace

void CHighScoreTable::Load()
{
    ReadRows(CProfileSnapshot(CProfileLocation::SETTINGS_FILE), m_entries);
}

bool CHighScoreTable::Qualifies(float score) const
{
    return score > m_entries[kRows - 1].fScore;
}

CWriteStatus CHighScoreTable::Insert(const CString& name, float score)
{
    CProfileTransaction file(CProfileLocation::SETTINGS_FILE);
    // Ranked against the table as it is in the file now, so that a score recorded meanwhile by
    // another running game is kept rather than overwritten with the rows loaded before it.
    ReadRows(file, m_entries);
    if (!Qualifies(score))
        return CWriteStatus();
    // A tie ranks below: the row that was there first stays above.
    int rank = 0;
    while (score <= m_entries[rank].fScore)
        ++rank;
    HIGHSCOREENTRY rows[kRows] = {m_entries[0], m_entries[1], m_entries[2]};
    // The rows below move down one, keeping their names.
    for (int row = kRows - 1; row > rank; --row)
        rows[row] = Row(m_entries[row - 1].strName, m_entries[row - 1].fScore);
    rows[rank] = Row(StoredName(name), score);
    return Rewrite(file, rows, m_entries);
}

CWriteStatus CHighScoreTable::Reset()
{
    CProfileTransaction file(CProfileLocation::SETTINGS_FILE);
    ReadRows(file, m_entries);
    const HIGHSCOREENTRY row = {kDefaultName, kDefaultScore, ParseScore(kDefaultScore)};
    const HIGHSCOREENTRY defaults[kRows] = {row, row, row};
    return Rewrite(file, defaults, m_entries);
}
