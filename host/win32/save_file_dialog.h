#pragma once

// The common save dialog, run on a worker thread of its own so the message loop keeps running
// while it is open. Its one result comes back to the loop's thread as a message.

#include <windows.h>

#include <commdlg.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The dialog's settings and the buffer that proposes the file name and receives the path.
struct SaveFileDialogSettings {
    static constexpr const wchar_t *kTitle = L"Please select an output file:";
    static constexpr const wchar_t *kInitialName = L"my_invoice.pdf";
    // Long paths and multiple selections fit: 8192 names of MAX_PATH characters.
    static constexpr DWORD kBufferCharacters = 8192 * 260;
    static constexpr DWORD kFlags =
        OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT;

    OPENFILENAMEW dialog{};
    std::vector<wchar_t> fileName;

    SaveFileDialogSettings();
    SaveFileDialogSettings(const SaveFileDialogSettings &) = delete;
    SaveFileDialogSettings &operator=(const SaveFileDialogSettings &) = delete;
};

// Called on the thread that asked, from its message loop: the chosen path, or nothing when the
// clerk cancelled (or the dialog could not be shown).
using SaveFileDialogDone = std::function<void(std::optional<std::wstring> path)>;

// Opens the dialog on a worker thread and returns at once. False, calling nothing, when the
// worker or the window that receives its result cannot be created.
bool ShowSaveFileDialog(SaveFileDialogDone done);
