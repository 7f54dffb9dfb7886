// A progress bar on standard error for a long import or export. It shows only on a terminal and
// only once the work has run for about a second, so quick runs, pipes and scripts stay quiet.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

class CProgressBar {
public:
    static constexpr double DELAY_SECONDS = 1.0;
    // Seconds from any fixed moment; tests pass a clock of their own.
    using Clock = std::function<double()>;

    // Nothing is ever drawn unless onTerminal is true.
    CProgressBar(std::ostream& out, bool onTerminal, std::string label, Clock clock = SteadyClock());
    ~CProgressBar();
    CProgressBar(const CProgressBar&) = delete;
    CProgressBar& operator=(const CProgressBar&) = delete;

    // total 0 when the amount of work is not known (a pipe): the bar then shows what is done.
    void Update(std::uint64_t done, std::uint64_t total);
    // Wipes the bar, when one was drawn, so that what follows starts on a clean line.
    void Finish();

    static Clock SteadyClock();

private:
    void Draw(std::uint64_t done, std::uint64_t total);

    std::ostream& m_out;
    bool m_onTerminal;
    std::string m_label;
    Clock m_clock;
    double m_start;
    double m_lastDrawn = -1;
    bool m_shown = false;
};
