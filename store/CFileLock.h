// An exclusive lock on a lock file beside a profile file, held for one read-modify-write, so that
// two programs writing the same file at once take turns instead of losing each other's changes.
#pragma once

#include <string>

class CFileLock {
public:
    // Waits for the lock; the lock file is made when missing.
    explicit CFileLock(const std::string& lockPath);
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    bool IsHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
