// Whether a write reached its file and, when it did not, which file and the system's reason. A
// write that found nothing to change is stored: the file holds what was asked. The steps before a
// write (may this file be written, can its folder be made) answer with one too: stored means the
// write may go on.
#pragma once

#include <string>

struct CWriteResult {
    bool stored = true;
    std::string path;   // the file that could not be written; empty when stored
    std::string reason; // the system's words for the failure (strerror or our own); empty when stored

    explicit operator bool() const { return stored; }
};
