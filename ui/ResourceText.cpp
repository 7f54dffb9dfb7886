/*
 * Fetches strings by id and fills their blanks in a single pass, so a %1 inside an argument is not
 * filled again.
 */
#include "ResourceText.h"

#include "CResourceTable.h"

#include <string>
#include <vector>

CString LoadResourceText(UINT id)
{
    CString text;
    CResourceTable::LoadString(id, text);
    return text;
}

CString FormatResourceText(UINT id, std::initializer_list<CString> arguments)
{
    const std::vector<CString> filling(arguments);
    const CString pattern = LoadResourceText(id);
    const std::string& source = pattern.str();
    std::string text;
    for (std::size_t at = 0; at < source.size(); ++at) {
        // A character below '0' wraps to a huge number and fails the range test below; a %3 with
        // two arguments stays as written.
        const std::size_t number = at + 1 < source.size() ? static_cast<std::size_t>(source[at + 1] - '0') : 0;
        if (source[at] == '%' && number >= 1 && number <= 9 && number <= filling.size()) {
            text += filling[number - 1].str();
            ++at;
        } else {
            text += source[at];
        }
    }
    return CString(text);
}
