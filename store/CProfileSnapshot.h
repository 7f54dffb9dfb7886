// One profile file as it stood at one moment, to read many keys for the price of one read;
// reads give the same results as CProfileFile's.
#pragma once

#include "CProfileDocument.h"
#include "CString.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class CProfileSnapshot {
public:
    explicit CProfileSnapshot(const char* fileName);
    // A writer's look at the file before its transaction: like the transaction, it takes a file
    // that this process wrote last, and that no other program replaced since, as written, without
    // comparing it again by content while its times are too recent to trust.
    static CProfileSnapshot BeforeWriting(const char* fileName);

    CString GetString(const char* section, const char* key, const char* defaultText, int bufferSize) const;
    int GetInt(const char* section, const char* key, int defaultValue) const;
    // How many distinct keys the section holds.
    int KeyCount(const char* section) const;
    // As CProfileDocument::Find: the decoded value, or nothing when the key is missing.
    std::optional<std::string_view> Find(const char* section, const char* key) const;
    // As CProfileDocument::ForEachKey.
    void ForEachKey(const char* section, const std::function<void(std::string_view, std::string_view)>& visit) const;
    // As CProfileDocument::ForEachKeyRun.
    void ForEachKeyRun(const char* section,
                       const std::function<void(const CProfileDocument::KeyValue*, std::size_t)>& visit) const;
    // As CProfileDocument::ForEachKeyRunFrom.
    void ForEachKeyRunFrom(const char* section, std::string_view key,
                           const std::function<bool(const CProfileDocument::KeyValue*, std::size_t)>& visit) const;
    // The bytes read; two reads of a file that did not change in between share them.
    const std::shared_ptr<const std::string>& Bytes() const { return m_document->Bytes(); }

private:
    CProfileSnapshot(const char* fileName, bool trustOwnWrite);

    std::shared_ptr<const CProfileDocument> m_document;
};
