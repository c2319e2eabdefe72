#pragma once

#include <string>
#include <vector>

// Creates a console for this process and points the standard streams at it.
void AttachDebugConsole();

// The command-line arguments after the program name, as UTF-8.
std::vector<std::string> GatherArguments();

// UTF-16 to UTF-8; "" for no text and for text that cannot be converted (a lone surrogate).
std::string ToUtf8(const wchar_t *text);

// The folder of the running executable (no trailing backslash).
std::wstring ExecutableFolder();
