// While one is held, the profile cache judges file times by a clock a few seconds ahead, so that
// a file just written is trusted by its times as it would be after a wait, with no wait.
#pragma once

#include "CProfileCache.h"

#include <ctime>

class TrustedFileTimes {
public:
    TrustedFileTimes()
    {
        CProfileCache::SetClock([] {
            timespec now {};
            clock_gettime(CLOCK_REALTIME, &now);
            now.tv_sec += kAheadSeconds;
            return now;
        });
    }
    ~TrustedFileTimes() { CProfileCache::SetClock(nullptr); }
    TrustedFileTimes(const TrustedFileTimes&) = delete;
    TrustedFileTimes& operator=(const TrustedFileTimes&) = delete;

private:
    static constexpr int kAheadSeconds = int(CProfileCache::TRUST_AFTER_NS / 1'000'000'000LL) + 1;
};
