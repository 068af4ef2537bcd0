/* Calls the library from C, and prints the version in its resource. */

#include <zu_vantor_qd.h>

#include <stdio.h>
#include <windows.h>

int main(void) {
    char resource[4096];
    void* found;
    UINT size;
    if (zu_vantor_qd_fpb_Initialize() != 0 || zu_vantor_qd_fpb_Finalize() != 0) return 1;
    if (!GetFileVersionInfoA("zu_vantor_qd.dll", 0, sizeof resource, resource)) return 2;
    if (!VerQueryValueA(resource, "\\", &found, &size)) return 3;
    const VS_FIXEDFILEINFO* info = found;
    printf("%d.%d.%d", HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS), HIWORD(info->dwFileVersionLS));
    return 0;
}
