// One profile file as it stood at one moment, to read many keys for the price of one read;
// reads give the same results as CProfileFile's.
#pragma once

#include "CProfileDocument.h"
#include "CProfileReader.h"

#include <memory>
#include <string>

class CProfileSnapshot final : public CProfileReader {
public:
    explicit CProfileSnapshot(const char* fileName);
    // A writer's look at the file before its transaction: like the transaction, it takes a file
    // that this process wrote last, and that no other program replaced since, as written, without
    // comparing it again by content while its times are too recent to trust.
    static CProfileSnapshot BeforeWriting(const char* fileName);

    // Empty when the file at Path() was read whole, or is missing (it then reads as empty);
    // otherwise why it could not be read whole: larger than the read limit (it then reads
    // as far as its last whole line within the limit), a loop of links, no permission, a folder
    // in its place (it then reads as empty). A caller that reports a file as it found it, such as
    // a tool's listing, says this rather than show an empty or partial file as the whole.
    const std::string& ReadFailure() const { return m_readFailure; }
    const std::string& Path() const { return m_path; }

private:
    CProfileSnapshot(const char* fileName, bool trustOwnWrite);
    const CProfileDocument& Document() const override { return *m_document; }

    std::shared_ptr<const CProfileDocument> m_document;
    std::string m_path;
    std::string m_readFailure;
};
