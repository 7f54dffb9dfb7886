// The three best scores and their players' names, kept in section "High" of "Lexigrid.ini".
#pragma once

#include "CString.h"
#include "CWriteStatus.h"

struct HIGHSCOREENTRY {
    CString strName;  // the name's bytes as read, at most 9 characters (see PlayerName.h)
    CString strScore; // the score text as read, shown unchanged
    float fScore;     // ParseScore of strScore
};

class CHighScoreTable {
public:
    HIGHSCOREENTRY m_entries[3]; // best first

    void Load();
    // True when the score is above row 3's; a tie does not enter the table.
    bool Qualifies(float score) const;
    // Places the name (its text, or bytes that are not UTF-8 taken as Latin-1; padded to 8
    // characters) and the score, and writes the whole table. Afterwards m_entries are the rows as
    // the file holds them, also when the write failed.
    CWriteStatus Insert(const CString& name, float score);
    // Writes the default rows and takes them as the loaded table; when the write fails,
    // m_entries are the rows that the file still holds.
    CWriteStatus Reset();
};
