// Whether a write, or a step before one, went well: when it did not, which file and the system's
// reason. ok means the file now holds what was asked (also when there was nothing to change), or,
// from a step before a write (may this file be written, can its folder be made), that the write
// may go on.
#pragma once

#include <string>

struct CWriteStatus {
    bool ok = true;
    std::string path;   // the file that could not be written; empty when ok
    std::string reason; // the system's words for the failure (strerror or our own); empty when ok

    explicit operator bool() const { return ok; }
};
