#include <cstdio>

int main()
{
    std::puts("Lexigrid: the game window is not there yet; the rules and the stores are built and tested.");
    return 0;
}
