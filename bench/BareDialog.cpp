// The yardstick of the start benchmark: a bare Qt dialog with a menu bar, four labels and a
// button, about what the game's first window holds, and nothing of the game.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* menuBar = new QMenuBar(&dialog);
    menuBar->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&New"));
    layout->setMenuBar(menuBar);
    for (const char* text : {"Choose a level", "0", "to", "9"})
        layout->addWidget(new QLabel(QString::fromLatin1(text), &dialog));
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &dialog));
    dialog.show();
    return QApplication::exec();
}
