#pragma once

#include <string>
#include <vector>

// The engine project: where the engine finds its assets, the ICU data and the application
// module, and the arguments the module's entry receives.
struct EngineProject {
    std::wstring assetsPath;
    std::wstring icuDataPath;
    std::wstring modulePath;
    std::vector<std::string> entryArguments; // UTF-8

    // The project for the data folder (a path relative to the executable's folder or absolute).
    static EngineProject ForDataFolder(const std::wstring &dataFolder);
};

// The engine's asset folder inside the data folder.
inline constexpr wchar_t kAssetFolderName[] = L"assets";
