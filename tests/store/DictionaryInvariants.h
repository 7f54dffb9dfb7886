// Checks that the dictionary file is whole: every group's count matches the words stored under
// it, each in its own group, with nothing beyond the count.
#pragma once

#include "CWordDictionary.h"

#include <gtest/gtest.h>

inline ::testing::AssertionResult DictionaryIsWhole()
{
    const CWordDictionary dictionary;
    for (int index = 0; index < CWordDictionary::GROUP_COUNT; ++index) {
        CString groupKey = CWordDictionary::GroupKeyAt(index);
        const int count = dictionary.GetCount(groupKey);
        if (count < 0)
            return ::testing::AssertionFailure() << groupKey << " has count " << count;
        for (int slot = 1; slot <= count; ++slot) {
            const CString word = dictionary.GetWord(groupKey, slot, "*");
            CString expectedKey = groupKey;
            if (word == "*" || word.IsEmpty() || CWordRule::GroupKeyOf(word.str()) != expectedKey.MakeUpper())
                return ::testing::AssertionFailure()
                    << groupKey << " slot " << slot << " of " << count << " holds \"" << word << '"';
        }
        const CString beyond = dictionary.GetWord(groupKey, count + 1, "*");
        if (beyond != "*" && !beyond.IsEmpty())
            return ::testing::AssertionFailure() << groupKey << " holds \"" << beyond << "\" beyond its count " << count;
    }
    return ::testing::AssertionSuccess();
}
