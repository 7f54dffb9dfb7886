#include "CWriteTarget.h"

#include "CProfileLocation.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;

CWriteStatus Refused(const std::string& path, const std::string& reason)
{
    return CWriteStatus {false, path, reason};
}

CWriteStatus SystemError(const std::string& path, int error)
{
    return Refused(path, std::strerror(error));
}

std::string LinkTarget(const std::string& link, std::size_t size)
{
    std::vector<char> buffer(size + 2);
    const ssize_t length = readlink(link.c_str(), buffer.data(), buffer.size());
    if (length < 0 || static_cast<std::size_t>(length) >= buffer.size())
        return std::string();
    std::string target(buffer.data(), static_cast<std::size_t>(length));
    if (target[0] != '/')
        target = CProfileLocation::FolderOf(link) + "/" + target;
    return target;
}

} // namespace

CWriteStatus CWriteTarget::CheckFolder(const std::string& folder)
{
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0)
        return SystemError(folder, errno);
    if (!S_ISDIR(info.st_mode))
        return SystemError(folder, ENOTDIR);
    if (info.st_uid != geteuid())
        return Refused(folder, "The folder belongs to another user");
    return CWriteStatus();
}

CWriteStatus CWriteTarget::Resolve(const std::string& path, std::string& target)
{
    const uid_t user = geteuid();
    std::string current = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT)
                return SystemError(current, errno);
            break;
        }
        if (!S_ISLNK(info.st_mode)) {
            if (!S_ISREG(info.st_mode))
                return Refused(current, "Not a regular file");
            if (info.st_uid != user)
                return Refused(current, "The file belongs to another user");
            break;
        }
        if (info.st_uid != user)
            return Refused(current, "The file is a link that belongs to another user");
        if (links == kMaxLinks)
            return SystemError(path, ELOOP);
        const std::string next = LinkTarget(current, static_cast<std::size_t>(info.st_size));
        if (next.empty())
            return SystemError(current, errno ? errno : EINVAL);
        current = next;
    }
    const CWriteStatus folder = CheckFolder(CProfileLocation::FolderOf(current));
    if (!folder)
        return folder;
    target = current;
    return CWriteStatus();
}

CWriteStatus CWriteTarget::MakeFolder(const std::string& folder)
{
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) ? CWriteStatus() : SystemError(folder, ENOTDIR);
    if (errno != ENOENT)
        return SystemError(folder, errno);
    const std::string parent = CProfileLocation::FolderOf(folder);
    if (folder.empty() || folder == "/" || parent == folder)
        return SystemError(folder, ENOENT);
    const CWriteStatus above = MakeFolder(parent);
    if (!above)
        return above;
    // A folder made inside another user's folder would belong to us and shut that user out.
    struct stat parentInfo {};
    if (stat(parent.c_str(), &parentInfo) != 0)
        return SystemError(parent, errno);
    if (parentInfo.st_uid != geteuid() && parentInfo.st_uid != 0)
        return Refused(parent, "The folder belongs to another user");
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return SystemError(folder, errno);
    return CWriteStatus();
}
