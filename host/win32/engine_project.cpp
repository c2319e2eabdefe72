#include "engine_project.h"

// Builds the three paths by joining the folder with fixed names. entryArguments stays empty for
// the caller to fill.
EngineProject EngineProject::ForDataFolder(const std::wstring &dataFolder)
{
    EngineProject project;
    project.assetsPath = dataFolder + L"\\" + kAssetFolderName;
    project.icuDataPath = dataFolder + L"\\icudtl.dat";
    project.modulePath = dataFolder + L"\\app.so";
    return project;
}
