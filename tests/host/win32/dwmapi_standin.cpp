// Records DwmSetWindowAttribute calls of the host under test. The planted copy (a library left
// beside the executable) says so in each line.
#include "test_log.h"

#include <windows.h>

extern "C" __declspec(dllexport) HRESULT WINAPI DwmSetWindowAttribute(HWND window, DWORD attribute,
                                                                      LPCVOID value, DWORD size)
{
#ifdef CORVANE_PLANTED_COPY
    std::string line = "planted dwm attribute=";
#else
    std::string line = "dwm attribute=";
#endif
    line += std::to_string(attribute) + " size=" + std::to_string(size);
    if (value && size == sizeof(BOOL))
        line += " value=" + std::to_string(*static_cast<const BOOL *>(value));
    TestLog(line);
    return S_OK;
}
