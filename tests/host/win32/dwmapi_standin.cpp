// Records DwmSetWindowAttribute calls of the host under test.
#include "test_log.h"

#include <windows.h>

extern "C" __declspec(dllexport) HRESULT WINAPI DwmSetWindowAttribute(HWND window, DWORD attribute,
                                                                      LPCVOID value, DWORD size)
{
    std::string line = "dwm attribute=" + std::to_string(attribute) + " size=" + std::to_string(size);
    if (value && size == sizeof(BOOL))
        line += " value=" + std::to_string(*static_cast<const BOOL *>(value));
    TestLog(line);
    return S_OK;
}
