// The one message that tells the player a change could not be saved: which change, which file
// and the system's reason, in a box owned by the window that tried.
#pragma once

#include "CWriteStatus.h"
#include "WinDefs.h"

class CWnd;

// change is the string id of what could not be saved (IDS_UNSAVED_...).
void ShowSaveFailure(CWnd& owner, UINT change, const CWriteStatus& result);
