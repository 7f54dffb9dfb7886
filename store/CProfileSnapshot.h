// One profile file as it stood at one moment, to read many keys for the price of one read;
// reads give the same results as CProfileFile's.
#pragma once

#include "CProfileDocument.h"
#include "CProfileReader.h"

#include <memory>
#include <string>

class CProfileSnapshot final : public CProfileReader {
public:
    explicit CProfileSnapshot(const char* fileName) : CProfileSnapshot(fileName, false) {}
    // A writer's look at the file before its transaction, which takes this process's own last
    // write as the transaction does (see CProfileCache::Load).
    static CProfileSnapshot BeforeWriting(const char* fileName) { return CProfileSnapshot(fileName, true); }

    // Empty when the file at Path() was read whole, or is missing (it then reads as empty);
    // otherwise why not: larger than the read limit (it then reads as far as its last whole line
    // within the limit), a loop of links, no permission, a folder in its place (it then reads as
    // empty). A caller that reports a file as it found it, such as a tool's listing, says this
    // rather than show an empty or partial file as the whole.
    const std::string& ReadFailure() const { return m_readFailure; }
    const std::string& Path() const { return m_path; }

private:
    CProfileSnapshot(const char* fileName, bool trustOwnWrite);
    const CProfileDocument& Document() const override { return *m_document; }

    std::shared_ptr<const CProfileDocument> m_document;
    std::string m_path;
    std::string m_readFailure;
};
