// Statistics: the games of a level chosen in a list (the current level first, then the others,
// then all levels together): games played and won, the share won, the streaks, and the wins by
// the guesses they took, painted as bars in the board's colours with their counts beside them.
// Reset clears what is shown, after asking.
#pragma once

#include "CDialog.h"
#include "CStatisticsTable.h"
#include "CString.h"

#include <vector>

class CDC;

class CStatisticsDlg : public CDialog {
public:
    explicit CStatisticsDlg(CWnd* pParent = nullptr);

    int m_level = LOWEST_LEVEL; // the current level, first in the list; set before DoModal

    // The figures as shown.
    CString m_played;
    CString m_won;
    CString m_percent;
    CString m_streak;
    CString m_best;
    CString m_wins[STATISTICS_GUESSES]; // the wins that took 1 to 9 guesses

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    const MessageMap& GetMessageMap() const override;

    void OnPaint();
    void OnSelectLevel();
    void OnReset();

private:
    void ListLevels();
    // The level of the list's choice, or CStatisticsTable::ALL_LEVELS.
    int ShownLevel();
    void Show(const CStatisticsTable& table);
    void PaintDistribution(CDC& dc);

    std::vector<int> m_listLevels;             // the level of each entry of the list
    int m_distribution[STATISTICS_GUESSES] = {}; // the counts the bars are painted for
};
