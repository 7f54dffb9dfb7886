/*
 * Fills a string-table text and shows it in an owned box.
 */
#include "SaveFailureMessage.h"

#include "CWnd.h"
#include "ResourceText.h"
#include "resource.h"

void ShowSaveFailure(CWnd& owner, UINT change, const CWriteStatus& result)
{
    // Order matters: %1 is the change, %2 the path, %3 the reason.
    const CString text = FormatResourceText(IDS_SAVE_FAILED, {LoadResourceText(change), result.path, result.reason});
    owner.MessageBox(text, "Lexigrid", MB_OK | MB_ICONEXCLAMATION);
}
