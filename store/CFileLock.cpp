#include "CFileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

CFileLock::CFileLock(const std::string& lockPath)
{
    // The lock lives on a file of its own: a lock on the data file would vanish with each rename.
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return;
    int result;
    do {
        result = flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        close(fd);
        return;
    }
    m_fd = fd;
}

CFileLock::~CFileLock()
{
    if (m_fd >= 0)
        close(m_fd);
}
