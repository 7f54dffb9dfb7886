/*
 * Turns a failed lookup into a stderr message and an abort where NDEBUG is undefined.
 */
#include "ExpectFound.h"

#include <cstdio>
#include <cstdlib>

bool ExpectFound(bool found, const char* what, long long id)
{
#ifndef NDEBUG
    if (!found) {
        std::fprintf(stderr, "Lexigrid: no %s %lld\n", what, id);
        std::abort();
    }
#else
    (void)what;
    (void)id;
#endif
    return found;
}
