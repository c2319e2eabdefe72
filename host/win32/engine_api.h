#pragma once

// The UI engine library as the host calls it. The engine runs the application module from the
// engine project, draws into its view (a child window the host places in its client area) and
// gives plug-ins a registrar under their name, through which they answer the module's messages.

#include <windows.h>

#include <stddef.h>
#include <stdint.h>

#if defined(CORVANE_ENGINE_IMPLEMENTATION)
#define CORVANE_ENGINE_API __declspec(dllexport)
#elif defined(CORVANE_ENGINE_LOADED_AT_RUN_TIME)
// The host: platform_libraries.cpp loads the engine from the application folder and resolves
// these at their first call, so no copy of the engine elsewhere on the search path is taken.
#define CORVANE_ENGINE_API
#else
#define CORVANE_ENGINE_API __declspec(dllimport)
#endif

extern "C" {

struct CorvaneEngineProjectDesc {
    size_t structSize;             // sizeof(CorvaneEngineProjectDesc)
    const wchar_t *assetsPath;     // data\<asset folder>
    const wchar_t *icuDataPath;    // data\icudtl.dat
    const wchar_t *modulePath;     // data\app.so
    const char *entryPoint;        // nullptr: the module's default entry
    int entryArgumentCount;
    const char **entryArguments;   // UTF-8
};

typedef struct CorvaneViewController_ *CorvaneViewControllerRef;
typedef struct CorvaneEngine_ *CorvaneEngineRef;
typedef struct CorvaneView_ *CorvaneViewRef;
typedef struct CorvanePluginRegistrar_ *CorvanePluginRegistrarRef;
typedef struct CorvaneReply_ *CorvaneReplyRef;

typedef void (*CorvaneCallback)(void *userData);
// A message for a plug-in's channel; answer it at most once with CorvaneSendReply.
typedef void (*CorvaneMessageHandler)(const uint8_t *message, size_t size, CorvaneReplyRef reply, void *userData);

CORVANE_ENGINE_API UINT CorvaneGetDpiForMonitor(HMONITOR monitor);
CORVANE_ENGINE_API void CorvaneResyncOutputStreams(void);

// Creates the engine from the project, starts it (and with it the module) and creates its view
// of the given size in physical pixels. Null when the engine cannot be created.
CORVANE_ENGINE_API CorvaneViewControllerRef CorvaneViewControllerCreate(int width, int height,
                                                                       const CorvaneEngineProjectDesc *project);
// Shuts the view and the engine down.
CORVANE_ENGINE_API void CorvaneViewControllerDestroy(CorvaneViewControllerRef controller);
CORVANE_ENGINE_API CorvaneEngineRef CorvaneViewControllerGetEngine(CorvaneViewControllerRef controller);
CORVANE_ENGINE_API CorvaneViewRef CorvaneViewControllerGetView(CorvaneViewControllerRef controller);
CORVANE_ENGINE_API void CorvaneViewControllerForceRedraw(CorvaneViewControllerRef controller);
// Offers a message of the top-level window to the engine; true (and *result set) when it took it.
CORVANE_ENGINE_API bool CorvaneViewControllerHandleTopLevelWindowProc(CorvaneViewControllerRef controller, HWND window,
                                                                      UINT message, WPARAM wparam, LPARAM lparam,
                                                                      LRESULT *result);

CORVANE_ENGINE_API HWND CorvaneViewGetHWND(CorvaneViewRef view);

CORVANE_ENGINE_API void CorvaneEngineReloadSystemFonts(CorvaneEngineRef engine);
// Calls `callback` once, after the next frame has been drawn.
CORVANE_ENGINE_API void CorvaneEngineSetNextFrameCallback(CorvaneEngineRef engine, CorvaneCallback callback,
                                                          void *userData);
CORVANE_ENGINE_API CorvanePluginRegistrarRef CorvaneEngineGetPluginRegistrar(CorvaneEngineRef engine,
                                                                             const char *pluginName);

CORVANE_ENGINE_API void CorvaneRegistrarSetMessageHandler(CorvanePluginRegistrarRef registrar, const char *channel,
                                                          CorvaneMessageHandler handler, void *userData);
CORVANE_ENGINE_API void CorvaneSendReply(CorvaneReplyRef reply, const uint8_t *data, size_t size);

} // extern "C"
