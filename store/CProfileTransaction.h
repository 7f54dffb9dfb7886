// Several reads and writes of one profile file done under the file's lock and brought to disk
// together in one rename, so that another program, a crash or a kill sees all of them or none.
#pragma once

#include "CProfileDocument.h"
#include "CString.h"

#include <memory>
#include <string>

class CFileLock;

class CProfileTransaction {
public:
    // Takes the file's lock (making its folder) and reads the file.
    explicit CProfileTransaction(const char* fileName);
    // Without Commit nothing reaches the file.
    ~CProfileTransaction();
    CProfileTransaction(const CProfileTransaction&) = delete;
    CProfileTransaction& operator=(const CProfileTransaction&) = delete;

    // Reads see the writes made so far in this transaction.
    CString GetString(const char* section, const char* key, const char* defaultText, int bufferSize) const;
    int GetInt(const char* section, const char* key, int defaultValue) const;
    int KeyCount(const char* section) const;
    // The same rules as CProfileFile::WriteString; nothing is written yet.
    void WriteString(const char* section, const char* key, const char* value);

    // Writes the file once when anything changed; true when the file holds every write.
    bool Commit();

private:
    std::string m_path;
    std::unique_ptr<CFileLock> m_lock;
    std::shared_ptr<CProfileDocument> m_document;
    bool m_writable = false;
    bool m_changed = false;
    bool m_refused = false;
};
