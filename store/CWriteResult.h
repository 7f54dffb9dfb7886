// Whether a write reached its file and, when it did not, which file and the system's reason.
#pragma once

#include <string>

struct CWriteResult {
    bool stored = true;
    std::string path;   // the file that could not be written; empty when stored
    std::string reason; // the system's words for the failure (strerror or our own); empty when stored

    explicit operator bool() const { return stored; }
};
