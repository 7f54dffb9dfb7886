#include "CAtomicFileWriter.h"

#include "CProfileLocation.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <cstddef>
#include <utility>
#include <vector>

CAtomicFileWriter::FaultHook CAtomicFileWriter::s_faultHook;

namespace {

constexpr const char* kTemporaryMark = ".tmp-";

std::string BaseName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

CAtomicFileWriter::ScopedFault::ScopedFault(FaultHook hook) : m_previous(std::move(s_faultHook))
{
    s_faultHook = std::move(hook);
}

CAtomicFileWriter::ScopedFault::~ScopedFault()
{
    s_faultHook = std::move(m_previous);
}

bool CAtomicFileWriter::Fails(Step step)
{
    if (s_faultHook && s_faultHook(step)) {
        errno = ENOSPC;
        return true;
    }
    return false;
}

std::string CAtomicFileWriter::TemporaryPrefix(const std::string& path)
{
    return CProfileLocation::FolderOf(path) + "/." + BaseName(path) + kTemporaryMark;
}

// A new file gets the mode that the umask allows; a replaced one keeps its owner, group and mode.
// The owner and group are kept where the system lets us: the owner is ours (CWriteTarget), and
// a group we are not in cannot be given.
bool CAtomicFileWriter::TakeOverAttributes(int fd, const std::string& path)
{
    struct stat old {};
    if (stat(path.c_str(), &old) != 0) {
        const mode_t mask = umask(0);
        umask(mask);
        return fchmod(fd, 0666 & ~mask) == 0;
    }
    (void)!fchown(fd, old.st_uid, old.st_gid);
    return fchmod(fd, old.st_mode & 07777) == 0;
}

bool CAtomicFileWriter::WriteAll(int fd, std::string_view content)
{
    constexpr std::size_t kChunk = 1 << 16;
    std::size_t done = 0;
    while (done < content.size()) {
        if (Fails(Step::Write))
            return false;
        const std::size_t size = std::min(kChunk, content.size() - done);
        const ssize_t written = write(fd, content.data() + done, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

void CAtomicFileWriter::SyncFolder(const std::string& path)
{
    const int fd = open(CProfileLocation::FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

CWriteStatus CAtomicFileWriter::Replace(const std::string& path, const std::string& content, struct stat* written)
{
    const auto failed = [&path] { return CWriteStatus {false, path, std::strerror(errno)}; };
    if (Fails(Step::CreateTemporary))
        return failed();
    std::string name = TemporaryPrefix(path) + "XXXXXX";
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return failed();
    name = pattern.data();

    bool ok = TakeOverAttributes(fd, path) && WriteAll(fd, content);
    ok = ok && !Fails(Step::SyncFile) && fsync(fd) == 0;
    ok = ok && (!written || fstat(fd, written) == 0);
    ok = (close(fd) == 0) && ok;
    ok = ok && !Fails(Step::Rename) && rename(name.c_str(), path.c_str()) == 0;
    if (!ok) {
        const int error = errno;
        unlink(name.c_str());
        errno = error;
        return failed();
    }
    // The rename itself is on disk only once the folder is.
    SyncFolder(path);
    return CWriteStatus();
}

void CAtomicFileWriter::RemoveLeftovers(const std::string& path)
{
    const std::string folder = CProfileLocation::FolderOf(path);
    const std::string prefix = BaseName(TemporaryPrefix(path));
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir)) {
        const std::string entryName = entry->d_name;
        if (entryName.compare(0, prefix.size(), prefix) == 0 && entryName.size() == prefix.size() + 6)
            unlink((folder + "/" + entryName).c_str());
    }
    closedir(dir);
}
