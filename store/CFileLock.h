// An exclusive lock on the folder of a profile file, held for one read-modify-write, so that two
// programs writing the same file at once take turns instead of losing each other's changes.
#pragma once

#include <string>

class CFileLock {
public:
    // Waits for the lock. The folder itself carries it (flock works on a folder on Linux): a
    // lock on the data file would vanish with each rename, and a lock file would stay behind.
    explicit CFileLock(const std::string& folder);
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    bool IsHeld() const { return m_fd >= 0; }
    // The system's reason when the lock could not be taken.
    int Error() const { return m_error; }

private:
    int m_fd = -1;
    int m_error = 0;
};
