// The device context of a repaint: limited to the invalid part of the client area (erased
// first when the invalidation asked for it), which counts as painted once it is gone.
#pragma once

#include "CDC.h"

class CWnd;

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;
};
