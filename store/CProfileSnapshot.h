// One profile file as it stood at one moment, to read many keys for the price of one read;
// reads give the same results as CProfileFile's.
#pragma once

#include "CProfileDocument.h"
#include "CProfileReader.h"

#include <memory>

class CProfileSnapshot final : public CProfileReader {
public:
    explicit CProfileSnapshot(const char* fileName);
    // A writer's look at the file before its transaction: like the transaction, it takes a file
    // that this process wrote last, and that no other program replaced since, as written, without
    // comparing it again by content while its times are too recent to trust.
    static CProfileSnapshot BeforeWriting(const char* fileName);

private:
    CProfileSnapshot(const char* fileName, bool trustOwnWrite);
    const CProfileDocument& Document() const override { return *m_document; }

    std::shared_ptr<const CProfileDocument> m_document;
};
