// Where a write to a profile file may land: the file itself, or the file behind symbolic links,
// only when every link and the file belong to the effective user (the rule of the kernel's
// protected_symlinks) and the file is a regular one in a folder of that user. Anything else is
// refused, so that a program run by root with another user's home never writes for that user.
#pragma once

#include "CWriteStatus.h"

#include <string>

class CWriteTarget {
public:
    // Fills target with the path to replace, or says which file is refused and why.
    static CWriteStatus Resolve(const std::string& path, std::string& target);
    // Makes the folder and its parents, private to the user, as XDG asks, each only inside a
    // folder of the effective user or of root; a refusal names the folder.
    static CWriteStatus MakeFolder(const std::string& folder);

private:
    static CWriteStatus CheckFolder(const std::string& folder);
};
