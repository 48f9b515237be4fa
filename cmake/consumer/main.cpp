// Calls the module's exported entry as a sibling module links it.
#include "shell/TessarelEntry.h"

#include <cstdio>

int main()
{
    int version = acrxGetApiVersion();
    std::printf("api version %d\n", version);
    return version > 0 ? 0 : 1;
}
