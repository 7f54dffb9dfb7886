#include "CWordsTool.h"

#include <cstdlib>
#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    const int status = CWordsTool({std::cout, std::cerr, STDIN_FILENO, isatty(STDERR_FILENO) == 1})
                           .Run(std::vector<std::string>(argv + 1, argv + argc));
    // Every write is on disk and every lock released by now. Freeing the parsed dictionary
    // piece by piece would cost a sixth of a large import; the system takes the memory back at once.
    std::cout.flush();
    std::cerr.flush();
    std::_Exit(std::cout ? status : CWordsTool::FAILED);
}
