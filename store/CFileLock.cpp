/*
 * Holds an exclusive flock on a folder from construction to destruction, or keeps the failure's
 * errno.
 */
#include "CFileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

CFileLock::CFileLock(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        m_error = errno;
        return;
    }
    int result;
    do {
        result = flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved before close, which may change errno.
        m_error = errno;
        close(fd);
        return;
    }
    m_fd = fd;
}

CFileLock::~CFileLock()
{
    // Closing the descriptor releases the lock.
    if (m_fd >= 0)
        close(m_fd);
}
