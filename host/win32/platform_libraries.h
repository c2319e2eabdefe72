#pragma once

#include "plugin_api.h"

// The engine and plug-in libraries are loaded at run time, from the executable's folder only
// (the system folder for system libraries), never from the working directory or PATH.

// Restricts the process's library search to the application folder and System32. First thing
// in the entry, before any library is loaded by name.
void RestrictLibrarySearch();

// The registration function `symbol` of the plug-in library; nullptr when the library or the
// function is missing.
CorvanePluginRegistration PluginRegistrationFunction(const char *symbol);

// DwmSetWindowAttribute from System32's dwmapi.dll; E_NOTIMPL when it cannot be loaded.
HRESULT SetDwmWindowAttribute(HWND window, DWORD attribute, const void *value, DWORD size);
