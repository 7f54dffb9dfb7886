#include "CWordsTool.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    CWordsTool tool({std::cout, std::cerr, STDIN_FILENO, isatty(STDERR_FILENO) == 1});
    return tool.Run(std::vector<std::string>(argv + 1, argv + argc));
}
