/*
 * Serves each read from a snapshot and each write from a transaction, both made for that one call,
 * so no state is carried between calls.
 */
#include "CProfileFile.h"

#include "CProfileSnapshot.h"
#include "CProfileTransaction.h"

CString CProfileFile::GetString(const char* section, const char* key, const char* defaultText, int bufferSize,
                                const char* fileName)
{
    return CProfileSnapshot(fileName).GetString(section, key, defaultText, bufferSize);
}

int CProfileFile::GetInt(const char* section, const char* key, int defaultValue, const char* fileName)
{
    return CProfileSnapshot(fileName).GetInt(section, key, defaultValue);
}

CWriteStatus CProfileFile::WriteString(const char* section, const char* key, const char* value,
                                       const char* fileName)
{
    CProfileTransaction transaction(fileName);
    // A refused name shows no error here: the transaction keeps the first reason, and Commit
    // returns it.
    transaction.WriteString(section, key, value);
    return transaction.Commit();
}
