#include "CCommandLine.h"
#include "CGameApp.h"

CGameApp theApp;

int main(int argc, char** argv)
{
    // --help and --version need no display, so they are answered before the windowing starts.
    const int status = CCommandLine::Parse(argc, argv);
    if (status != CCommandLine::RUN_PROGRAM)
        return status;
    return AfxWinMain(argc, argv);
}
