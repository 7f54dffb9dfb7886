// The file that a write to a profile file replaces, with its folder locked for the write. It is the
// path itself, or the file behind symbolic links only when every link and the file belong to the
// effective user (the rule of the kernel's protected_symlinks), in a folder of that user; anything
// else is refused, so that a program run by root with another user's home never writes for that
// user. The lock lets two programs writing the same file take turns instead of losing each other's changes.
#pragma once

#include "CWriteStatus.h"

#include <string>

class CWriteTarget {
public:
    // Makes the path's folder as needed, finds the file to replace and waits for the lock, which
    // is held for the life of the object.
    explicit CWriteTarget(const std::string& path);
    ~CWriteTarget();
    CWriteTarget(const CWriteTarget&) = delete;
    CWriteTarget& operator=(const CWriteTarget&) = delete;

    // ok when the file may be written, the lock held; otherwise what is refused and why.
    const CWriteStatus& Status() const { return m_status; }
    // The file to replace: the path, or the file behind the links there.
    const std::string& File() const { return m_file; }

private:
    CWriteStatus FollowLinks(const std::string& path);
    CWriteStatus LockFolder();

    std::string m_file;
    int m_folder = -1; // the file's folder, which carries the lock
    CWriteStatus m_status;
};
