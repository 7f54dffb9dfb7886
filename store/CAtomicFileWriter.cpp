#include "CAtomicFileWriter.h"

#include "CProfileLocation.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

using Step = CAtomicFileWriter::Step;

CAtomicFileWriter::FaultHook g_faultHook;

bool Fails(Step step)
{
    if (!g_faultHook || !g_faultHook(step))
        return false;
    errno = ENOSPC;
    return true;
}

// How the names of the file's temporary files start: ".NAME.tmp-", six characters of mkostemp's after it.
std::string TemporaryPrefix(const std::string& path)
{
    return "." + path.substr(path.rfind('/') + 1) + ".tmp-"; // the whole path when it has no '/'
}

// A new file gets the mode that the umask allows; a replaced one keeps its owner, group and mode.
// The owner and group are kept where the system lets us: the owner is ours (CWriteTarget), and
// a group we are not in cannot be given.
bool TakeOverAttributes(int fd, const std::string& path)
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

bool WriteAll(int fd, const std::string& content)
{
    constexpr std::size_t kChunk = 1 << 16;
    for (std::size_t done = 0; done < content.size();) {
        if (Fails(Step::Write))
            return false;
        const ssize_t written = write(fd, content.data() + done, std::min(kChunk, content.size() - done));
        if (written >= 0)
            done += static_cast<std::size_t>(written);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

// The rename itself is on disk only once the folder is.
void SyncFolder(const std::string& path)
{
    const int fd = open(CProfileLocation::FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

} // namespace

CAtomicFileWriter::ScopedFault::ScopedFault(FaultHook hook) : m_previous(std::move(g_faultHook))
{
    g_faultHook = std::move(hook);
}

CAtomicFileWriter::ScopedFault::~ScopedFault()
{
    g_faultHook = std::move(m_previous);
}

CWriteStatus CAtomicFileWriter::Replace(const std::string& path, const std::string& content, struct stat* written)
{
    std::string name = CProfileLocation::FolderOf(path) + "/" + TemporaryPrefix(path) + "XXXXXX";
    const int fd = Fails(Step::CreateTemporary) ? -1 : mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return CWriteStatus {false, path, std::strerror(errno)};
    bool ok = TakeOverAttributes(fd, path) && WriteAll(fd, content);
    ok = ok && !Fails(Step::SyncFile) && fsync(fd) == 0;
    ok = ok && !Fails(Step::Rename) && rename(name.c_str(), path.c_str()) == 0;
    const int error = errno;
    // Taken once the file is in place, as the rename gives it a new change time; all zeros, which
    // no file has, when it cannot be.
    if (written && (!ok || fstat(fd, written) != 0))
        *written = {};
    close(fd);
    if (!ok) {
        unlink(name.c_str());
        return CWriteStatus {false, path, std::strerror(error)};
    }
    SyncFolder(path);
    return CWriteStatus();
}

void CAtomicFileWriter::RemoveLeftovers(const std::string& path)
{
    const std::string folder = CProfileLocation::FolderOf(path);
    const std::string prefix = TemporaryPrefix(path);
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
            unlink((folder + "/" + name).c_str());
    }
    closedir(dir);
}
