#include "CProfileCache.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>
#include <unordered_map>
#include <utility>

struct CProfileCache::Entry {
    struct stat identity {};
    std::string content;
    std::shared_ptr<CProfileDocument> document;
    bool complete = true;
};

struct CProfileCache::Reading {
    FileState state = FileState::Missing;
    bool complete = true;
    std::shared_ptr<const CProfileDocument> document;
};

namespace {

// A file changed again within this time of its last change can keep its size and timestamps.
constexpr long long kTimestampGranularityNs = 2'000'000'000LL;

std::mutex g_mutex;

long long Nanoseconds(const timespec& time)
{
    return static_cast<long long>(time.tv_sec) * 1'000'000'000LL + time.tv_nsec;
}

bool SameIdentity(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
        && Nanoseconds(a.st_mtim) == Nanoseconds(b.st_mtim) && Nanoseconds(a.st_ctim) == Nanoseconds(b.st_ctim);
}

bool TooRecentToTrust(const struct stat& info)
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long latest = std::max(Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim));
    return Nanoseconds(now) - latest < kTimestampGranularityNs;
}

bool ReadWhole(int fd, std::string& bytes, bool& complete)
{
    bytes.clear();
    char buffer[1 << 16];
    while (true) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > CProfileCache::MAX_FILE_BYTES) {
            complete = false;
            bytes.resize(CProfileCache::MAX_FILE_BYTES);
            const std::size_t lastEnd = bytes.find_last_of("\r\n");
            bytes.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
            break;
        }
    }
    return true;
}

std::unordered_map<std::string, CProfileCache::Entry>& Entries()
{
    static std::unordered_map<std::string, CProfileCache::Entry> entries;
    return entries;
}
} // namespace

CProfileCache::Reading CProfileCache::ReadFile(const std::string& path)
{
    Reading reading;
    // O_NONBLOCK keeps a fifo put in the file's place from stalling the game.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        reading.state = errno == ENOENT ? FileState::Missing : FileState::Unreadable;
        Entries().erase(path);
        return reading;
    }
    Entry entry;
    bool ok = fstat(fd, &entry.identity) == 0 && S_ISREG(entry.identity.st_mode)
        && ReadWhole(fd, entry.content, entry.complete);
    close(fd);
    if (!ok) {
        reading.state = FileState::Unreadable;
        Entries().erase(path);
        return reading;
    }
    auto& cached = Entries()[path];
    if (cached.document && cached.content == entry.content) {
        cached.identity = entry.identity;
    } else {
        entry.document = std::make_shared<CProfileDocument>(entry.content);
        cached = std::move(entry);
    }
    reading.state = FileState::Present;
    reading.complete = cached.complete;
    reading.document = cached.document;
    return reading;
}

CProfileCache::Reading CProfileCache::Refresh(const std::string& path)
{
    struct stat now {};
    if (stat(path.c_str(), &now) != 0) {
        Entries().erase(path);
        Reading reading;
        reading.state = errno == ENOENT ? FileState::Missing : FileState::Unreadable;
        return reading;
    }
    const auto found = Entries().find(path);
    if (found != Entries().end() && SameIdentity(found->second.identity, now) && !TooRecentToTrust(now)) {
        Reading reading;
        reading.state = FileState::Present;
        reading.complete = found->second.complete;
        reading.document = found->second.document;
        return reading;
    }
    return ReadFile(path);
}

CProfileCache::Shared CProfileCache::Load(const std::string& path)
{
    static const std::shared_ptr<const CProfileDocument> empty = std::make_shared<const CProfileDocument>();
    std::lock_guard<std::mutex> lock(g_mutex);
    Reading reading = Refresh(path);
    Shared shared;
    shared.state = reading.state;
    shared.complete = reading.complete;
    shared.document = reading.document ? reading.document : empty;
    return shared;
}

CProfileCache::Owned CProfileCache::Take(const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Reading reading = Refresh(path);
    Owned owned;
    owned.state = reading.state;
    owned.complete = reading.complete;
    if (!reading.document) {
        owned.document = std::make_shared<CProfileDocument>();
        return owned;
    }
    auto& entry = Entries()[path];
    reading.document.reset();
    // When nobody else reads the cached copy it is handed over instead of parsing the file again.
    if (entry.document.use_count() == 1)
        owned.document = std::move(entry.document);
    else
        owned.document = std::make_shared<CProfileDocument>(entry.content);
    Entries().erase(path);
    return owned;
}

void CProfileCache::Remember(const std::string& path, const struct stat& identity, std::string content,
                             std::shared_ptr<CProfileDocument> document)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Entry& entry = Entries()[path];
    entry.identity = identity;
    entry.content = std::move(content);
    entry.document = std::move(document);
    entry.complete = true;
}
