/*
 * Draws a one-line text bar that is redrawn in place after a carriage return. Update decides
 * whether a call may draw, Draw builds the text and marks the bar as shown, and Finish blanks the
 * line and clears that mark, so a second Finish, such as the destructor's, writes nothing.
 */
#include "CProgressBar.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr int kBarWidth = 30;
constexpr double kRedrawSeconds = 0.1;

} // namespace

CProgressBar::Clock CProgressBar::SteadyClock()
{
    return [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
}

CProgressBar::CProgressBar(std::ostream& out, bool onTerminal, std::string label, Clock clock)
    : m_out(out), m_onTerminal(onTerminal), m_label(std::move(label)), m_clock(std::move(clock)),
      m_start(m_onTerminal ? m_clock() : 0) {}

CProgressBar::~CProgressBar()
{
    Finish();
}

void CProgressBar::Update(std::uint64_t done, std::uint64_t total)
{
    if (!m_onTerminal)
        return;
    const double now = m_clock();
    // Until a bar is shown the redraw gap is not tested, so the first one appears at the first
    // call after the delay.
    if (now - m_start < DELAY_SECONDS || (m_shown && now - m_lastDrawn < kRedrawSeconds))
        return;
    m_lastDrawn = now;
    Draw(done, total);
}

void CProgressBar::Draw(std::uint64_t done, std::uint64_t total)
{
    std::string text = "\r" + m_label + " ";
    if (total > 0) {
        // Capped at 1 so that kBarWidth - filled cannot go negative; 50 of 200 gives 7 hashes, 23
        // blanks and 25%.
        const double share = std::min(1.0, static_cast<double>(done) / static_cast<double>(total));
        const int filled = static_cast<int>(share * kBarWidth);
        text += "[" + std::string(static_cast<std::size_t>(filled), '#')
            + std::string(static_cast<std::size_t>(kBarWidth - filled), ' ') + "] "
            + std::to_string(static_cast<int>(share * 100)) + "%";
    } else {
        text += std::to_string(done / 1024) + " KiB";
    }
    m_out << text << std::flush;
    m_shown = true;
}

void CProgressBar::Finish()
{
    if (!m_shown)
        return;
    // Blanks over the widest bar, then back to the start of the line.
    m_out << '\r' << std::string(m_label.size() + kBarWidth + 10, ' ') << '\r' << std::flush;
    m_shown = false;
}
