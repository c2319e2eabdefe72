/*
 * Turns wide texts and bytes into text for the test log and appends lines to the file named by
 * CORVANE_TEST_ENGINE_LOG. TestLog opens, writes and closes that file once per line, so each line
 * is on disk before the call returns.
 */
#include "test_log.h"

#include <windows.h>

#include <cstdio>

void TestLog(const std::string &line)
{
    wchar_t path[MAX_PATH];
    if (!::GetEnvironmentVariableW(L"CORVANE_TEST_ENGINE_LOG", path, MAX_PATH))
        return;
    FILE *file = _wfopen(path, L"ab");
    if (!file)
        return;
    std::fwrite(line.data(), 1, line.size(), file);
    std::fputc('\n', file);
    std::fclose(file);
}

std::string Utf8(const wchar_t *text)
{
    if (!text)
        return "(null)";
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // The measured length counts the terminating null, so one is dropped; a failed conversion
    // returns 0 and gives an empty text.
    std::string utf8(length > 0 ? length - 1 : 0, '\0');
    if (length > 1)
        ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::string Hex(const std::string &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        // Each byte gives two lower-case digits, high nibble first, so 0x3C becomes "3c".
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}
