#include "CGameApp.h"

CGameApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
