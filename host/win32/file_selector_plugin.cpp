// The file-selection plug-in of the Windows desk: every message on its channel opens the save
// dialog and is answered with the chosen path in UTF-8, or with nothing when the clerk cancels.
#include "engine_api.h"
#include "save_file_dialog.h"

#define PLUGIN_EXPORT extern "C" __declspec(dllexport)

namespace {
std::string Utf8(const std::wstring &text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size : 0, '\0');
    if (size > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

void SaveFile(const uint8_t *, size_t, CorvaneReplyRef reply, void *)
{
    const bool shown = ShowSaveFileDialog([reply](std::optional<std::wstring> path) {
        const std::string utf8 = path ? Utf8(*path) : std::string();
        CorvaneSendReply(reply, reinterpret_cast<const uint8_t *>(utf8.data()), utf8.size());
    });
    if (!shown)
        CorvaneSendReply(reply, nullptr, 0);
}
} // namespace

PLUGIN_EXPORT void FileSelectorPluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar)
{
    CorvaneRegistrarSetMessageHandler(registrar, "corvane/file_selector", SaveFile, nullptr);
}
