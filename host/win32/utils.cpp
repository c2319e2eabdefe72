/*
 * Helpers for the Win32 entry: a debug console, UTF-8 command-line arguments and the executable's
 * folder.
 */
#include "utils.h"

#include "engine_api.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <io.h>
#include <iostream>

void AttachDebugConsole()
{
    if (!::AllocConsole())
        return;
    FILE *unused = nullptr;
    if (freopen_s(&unused, "CONOUT$", "w", stdout))
        _dup2(_fileno(stdout), 1);
    if (freopen_s(&unused, "CONOUT$", "w", stderr))
        _dup2(_fileno(stdout), 2);
    // Re-syncs the C++ streams with the reopened C streams, then asks the engine library to
    // re-sync its output. That second call does nothing when the engine is missing.
    std::ios::sync_with_stdio();
    CorvaneResyncOutputStreams();
}

std::vector<std::string> GatherArguments()
{
    int count = 0;
    wchar_t **arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!arguments)
        return {};
    std::vector<std::string> utf8;
    // Starts at 1 to skip the program name. The array is freed with LocalFree once all arguments
    // are copied.
    for (int i = 1; i < count; ++i)
        utf8.push_back(ToUtf8(arguments[i]));
    ::LocalFree(arguments);
    return utf8;
}

std::string ToUtf8(const wchar_t *text)
{
    if (!text)
        return {};
    const int length = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return {}; // cannot be converted (0), or empty (just the terminating zero)
    std::string utf8(length - 1, '\0');
    // The first call's length counts the terminating zero, and this call converts wcslen
    // characters without it. For example, L"ab" gives length 3 and a 2-byte string.
    const int converted = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, int(wcslen(text)),
                                                utf8.data(), length - 1, nullptr, nullptr);
    if (converted == 0)
        return {};
    return utf8;
}

std::wstring ExecutableFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return L".";
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        // A result equal to the buffer size means the path was cut, so the buffer doubles from
        // MAX_PATH until the path fits.
        path.resize(path.size() * 2);
    }
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}
