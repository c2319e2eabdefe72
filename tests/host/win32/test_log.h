#pragma once

#include <string>

// Appends one UTF-8 line to the file named by CORVANE_TEST_ENGINE_LOG (nothing when unset).
void TestLog(const std::string &line);
std::string Utf8(const wchar_t *text);
std::string Hex(const std::string &bytes);
