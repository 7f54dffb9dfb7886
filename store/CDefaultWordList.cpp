/*
 * Finds the default word list by trying three names in a settable folder, in fixed order, and
 * taking the first regular file. Path looks again on each call, so SetFolder affects later calls.
 */
#include "CDefaultWordList.h"

#include <sys/stat.h>

namespace {

std::string& Folder()
{
    static std::string folder = CDefaultWordList::SYSTEM_FOLDER;
    return folder;
}

bool IsFile(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

std::vector<std::string> CDefaultWordList::CandidatesIn(const std::string& folder)
{
    return {folder + "/american-english-small", folder + "/british-english-small", folder + "/words"};
}

std::string CDefaultWordList::ChooseFrom(const std::vector<std::string>& candidates)
{
    for (const std::string& candidate : candidates) {
        if (IsFile(candidate))
            return candidate;
    }
    // When no candidate is a file, the last is still returned, so callers cannot assume it exists.
    return candidates.empty() ? std::string() : candidates.back();
}

std::string CDefaultWordList::Path()
{
    return ChooseFrom(CandidatesIn(Folder()));
}

void CDefaultWordList::SetFolder(std::string folder)
{
    Folder() = std::move(folder);
}
