/*
 * Probes the disk afresh on each call, in a folder kept in one process-wide string that can be
 * replaced.
 */
#include "CDefaultWordList.h"

#include <sys/stat.h>
#include <utility>

namespace {

std::string& Folder()
{
    static std::string folder = CDefaultWordList::SYSTEM_FOLDER;
    return folder;
}

} // namespace

std::string CDefaultWordList::Path()
{
    for (const char* name : {"american-english-small", "british-english-small"}) {
        const std::string path = Folder() + "/" + name;
        struct stat info {};
        // A dangling link fails stat and is passed over.
        if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            return path;
    }
    // Not checked, so this file may not exist.
    return Folder() + "/words";
}

void CDefaultWordList::SetFolder(std::string folder)
{
    Folder() = std::move(folder);
}
