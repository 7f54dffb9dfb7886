#include "SaveFailureMessage.h"

#include "CResourceTable.h"
#include "CWnd.h"
#include "resource.h"

#include <string>

namespace {

// Puts the arguments in place of %1, %2 and %3, as the string table writes them.
std::string Filled(const CString& pattern, const std::string (&arguments)[3])
{
    std::string text;
    const std::string& source = pattern.str();
    for (std::size_t at = 0; at < source.size(); ++at) {
        if (source[at] == '%' && at + 1 < source.size() && source[at + 1] >= '1' && source[at + 1] <= '3') {
            text += arguments[source[at + 1] - '1'];
            ++at;
        } else {
            text += source[at];
        }
    }
    return text;
}

CString Loaded(UINT id)
{
    CString text;
    CResourceTable::LoadString(id, text);
    return text;
}

} // namespace

void ShowSaveFailure(CWnd& owner, UINT change, const CWriteResult& result)
{
    const std::string arguments[3] = {Loaded(change).str(), result.path, result.reason};
    const std::string text = Filled(Loaded(IDS_SAVE_FAILED), arguments);
    owner.MessageBox(text.c_str(), "Lexigrid", MB_OK | MB_ICONEXCLAMATION);
}
