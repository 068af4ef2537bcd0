// A host module of one function, which says whose it is. It is built twice, with the function in different places.

#include <windows.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;

extern "C" [[gnu::dllexport, gnu::aligned(FUNCTION_ALIGNMENT)]] void* WhoAmI() {
    return &__ImageBase;
}
