#include "CGameApp.h"

#include <QApplication>

CGameApp theApp;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    return AfxWinMain();
}
