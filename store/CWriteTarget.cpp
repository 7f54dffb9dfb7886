#include "CWriteTarget.h"

#include "CProfileLocation.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;
constexpr const char* kOtherUsersFolder = "The folder belongs to another user";

CWriteStatus SystemError(const std::string& path, int error)
{
    return CWriteStatus {false, path, std::strerror(error)};
}

// Makes the folder and those above it that are missing, private to the user as XDG asks; owner
// becomes the folder's. The reason when it cannot; empty when the folder is there.
std::string MakeFolder(const std::string& folder, uid_t& owner)
{
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0) {
        owner = info.st_uid;
        return S_ISDIR(info.st_mode) ? std::string() : std::strerror(ENOTDIR);
    }
    const int error = errno;
    const std::string parent = CProfileLocation::FolderOf(folder);
    if (error != ENOENT || parent == folder)
        return std::strerror(error);
    const std::string above = MakeFolder(parent, owner);
    if (!above.empty())
        return above;
    // A folder made inside another user's folder would belong to us and shut that user out.
    if (owner != geteuid() && owner != 0)
        return kOtherUsersFolder;
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::strerror(errno);
    // Made now, or a moment ago by another program: the folder itself says whose it is.
    return MakeFolder(folder, owner);
}

} // namespace

CWriteTarget::CWriteTarget(const std::string& path)
{
    uid_t owner = 0;
    const std::string unmade = MakeFolder(CProfileLocation::FolderOf(path), owner);
    m_status = unmade.empty() ? FollowLinks(path) : CWriteStatus {false, path, unmade};
    if (m_status)
        m_status = LockFolder();
}

CWriteTarget::~CWriteTarget()
{
    if (m_folder >= 0)
        close(m_folder);
}

// Whether the file is a regular one is left to its read, which refuses any other.
CWriteStatus CWriteTarget::FollowLinks(const std::string& path)
{
    m_file = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (lstat(m_file.c_str(), &info) != 0)
            return errno == ENOENT ? CWriteStatus() : SystemError(m_file, errno);
        const bool isLink = S_ISLNK(info.st_mode);
        if (info.st_uid != geteuid())
            return CWriteStatus {false, m_file, isLink ? "The file is a link that belongs to another user"
                                                       : "The file belongs to another user"};
        if (!isLink)
            return CWriteStatus();
        if (links == kMaxLinks)
            return SystemError(path, ELOOP);
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(m_file, error);
        if (error)
            return CWriteStatus {false, m_file, error.message()};
        m_file = next.is_absolute() ? next.string() : CProfileLocation::FolderOf(m_file) + "/" + next.string();
    }
}

// The folder carries the lock (flock works on a folder on Linux): a lock on the file would vanish
// with each rename, and a lock file would stay behind.
CWriteStatus CWriteTarget::LockFolder()
{
    const std::string folder = CProfileLocation::FolderOf(m_file);
    m_folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat info {};
    if (m_folder < 0 || fstat(m_folder, &info) != 0)
        return SystemError(folder, errno);
    if (info.st_uid != geteuid())
        return CWriteStatus {false, folder, kOtherUsersFolder};
    int locked = 0;
    do
        locked = flock(m_folder, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    return locked == 0 ? CWriteStatus() : SystemError(folder, errno);
}
