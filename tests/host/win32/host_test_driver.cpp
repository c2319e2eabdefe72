// Runs corvanedesk.exe (beside this driver) under various settings and checks what it did, from
// the stand-in engine's log, its exit code and its window. Prints one line per check; exits 1
// when any check fails. Runs inside wine as one process, so the suite pays wine's start-up once.
#include "save_file_dialog.h"

#include <windows.h>

#include <dlgs.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {
// Folder of the driver executable, set once in wmain; corvanedesk.exe, its data folder, the logs
// and the planted copies are all found relative to it.
std::wstring g_folder;
// Counts failed checks; wmain turns a nonzero count into exit code 1.
int g_failures = 0;

std::string Narrow(const std::wstring &text)
{
    // Maps each wide character to one byte: ASCII is kept and anything else becomes '?', so "Zoë"
    // prints as "Zo?".
    std::string out;
    for (wchar_t c : text)
        out += c < 128 ? char(c) : '?';
    return out;
}

void Check(bool ok, const std::string &what)
{
    // "ok  " is padded to the width of "FAIL" so that the check texts line up.
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    // Flushed after each line so results appear in order and are not lost if the driver is stopped
    // mid-run.
    std::fflush(stdout);
    if (!ok)
        ++g_failures;
}

struct Run {
    // Stays 0xFFFFFFFF when the host never started, a value the exception test rejects as no real
    // exit code.
    DWORD exitCode = 0xFFFFFFFF;
    // The host's log, one entry per newline-ended line, in the order it was written.
    std::vector<std::string> log;

    // Index of the first entry equal to line at or after from, or -1; passing a previous index
    // plus one lets callers require an order.
    int Find(const std::string &line, int from = 0) const
    {
        for (int i = from; i < int(log.size()); ++i)
            if (log[i] == line)
                return i;
        return -1;
    }
    bool Has(const std::string &line) const { return Find(line) >= 0; }
    // rfind at position 0 only tests whether the entry starts with prefix.
    bool HasPrefix(const std::string &prefix) const
    {
        for (const auto &line : log)
            if (line.rfind(prefix, 0) == 0)
                return true;
        return false;
    }
    // Indented copy of the whole log, appended to a failing check so the report shows what the
    // host did.
    std::string Dump() const
    {
        std::string all;
        for (const auto &line : log)
            all += "      | " + line + "\n";
        return all;
    }
};

const wchar_t kPersonalize[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// Writes the same LogPixels value under both keys before each start, so the host sees the DPI the
// run asks for.
void SetDpi(DWORD dpi)
{
    ::RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", REG_DWORD, &dpi, sizeof(dpi));
    ::RegSetKeyValueW(HKEY_CURRENT_CONFIG, L"Software\\Fonts", L"LogPixels", REG_DWORD, &dpi, sizeof(dpi));
}

// -1: no value.
void SetLightTheme(int light)
{
    // -1 deletes AppsUseLightTheme, the case where the host must leave the title bar alone; 0 and
    // 1 are stored as given.
    if (light < 0) {
        ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme");
        return;
    }
    const DWORD value = DWORD(light);
    ::RegSetKeyValueW(HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme", REG_DWORD, &value, sizeof(value));
}

struct Settings {
    // Names the run in the report and names its log file under logs.
    std::wstring name;
    DWORD dpi = 96;
    int lightTheme = -1;
    std::wstring arguments;              // after the program name
    // An empty value leaves the variable unset, because Start passes null for it, which deletes
    // the variable from the environment the host inherits.
    std::wstring fail;                   // CORVANE_TEST_ENGINE_FAIL
    std::wstring frame;                  // CORVANE_TEST_ENGINE_FRAME
    // The default is "close"; HiddenUntilFirstFrame clears it, and the save and theme tests
    // replace it.
    std::wstring afterFrame = L"close";  // CORVANE_TEST_ENGINE_AFTER_FRAME
    // This is not the executable's folder, so the host cannot rely on relative paths.
    std::wstring workingDirectory = L"C:\\";
    // Called with the process handle after the start and before the wait, so it can act on the
    // host's windows while the host runs.
    std::function<void(HANDLE process)> whileRunning;
};

Run Start(const Settings &settings)
{
    SetDpi(settings.dpi);
    SetLightTheme(settings.lightTheme);
    // The old log is deleted first, so a run that writes nothing cannot pass on a previous run's
    // lines.
    const std::wstring logPath = g_folder + L"\\logs\\" + settings.name + L".log";
    ::DeleteFileW(logPath.c_str());
    ::SetEnvironmentVariableW(L"CORVANE_TEST_ENGINE_LOG", logPath.c_str());
    ::SetEnvironmentVariableW(L"CORVANE_TEST_ENGINE_FAIL", settings.fail.empty() ? nullptr : settings.fail.c_str());
    ::SetEnvironmentVariableW(L"CORVANE_TEST_ENGINE_FRAME", settings.frame.empty() ? nullptr : settings.frame.c_str());
    ::SetEnvironmentVariableW(L"CORVANE_TEST_ENGINE_AFTER_FRAME",
                              settings.afterFrame.empty() ? nullptr : settings.afterFrame.c_str());

    const std::wstring program = g_folder + L"\\corvanedesk.exe";
    // The program path is quoted so a folder with spaces stays one argument; the host's arguments
    // follow after a single space.
    std::wstring commandLine = L"\"" + program + L"\"" + (settings.arguments.empty() ? L"" : L" " + settings.arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // Returned as it is when the start fails: an empty log and the sentinel exit code.
    Run run;
    // Started from another working directory: the host must find its data folder by itself.
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          settings.workingDirectory.c_str(),
                          &startup, &process)) {
        Check(false, Narrow(settings.name) + ": the host could not be started");
        return run;
    }
    if (settings.whileRunning)
        settings.whileRunning(process.hProcess);
    // After 30 s the host is killed with exit code 99 and the run counts as a failure; its log is
    // still read.
    if (::WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.hProcess, 99);
        Check(false, Narrow(settings.name) + ": the host did not end within 30 s");
    }
    ::GetExitCodeProcess(process.hProcess, &run.exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);

    // The log is read byte by byte and split at '\n'; a last line without a newline is not kept.
    if (FILE *file = _wfopen(logPath.c_str(), L"rb")) {
        std::string line;
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
            if (c == '\n') {
                run.log.push_back(line);
                line.clear();
            } else {
                line += char(c);
            }
        }
        std::fclose(file);
    }
    return run;
}

void ExpectExit(const Settings &settings, const Run &run, DWORD code)
{
    // The dump is attached only when the code differs.
    Check(run.exitCode == code, Narrow(settings.name) + ": exit code " + std::to_string(run.exitCode) + ", expected " +
                                    std::to_string(code) + (run.exitCode == code ? "" : "\n" + run.Dump()));
}

void ExpectLine(const Settings &settings, const Run &run, const std::string &line)
{
    Check(run.Has(line), Narrow(settings.name) + ": \"" + line + "\"" + (run.Has(line) ? "" : "\n" + run.Dump()));
}

// The eleven plug-ins in the order the host must register them; StartAndClose checks the log
// against it.
const char *const kPluginOrder[] = {"cloud_store", "network_connectivity", "file_selector", "cloud_auth", "cloud_app",
                                    "cloud_storage", "localisation", "display_info", "sharing", "url_opener",
                                    "window_control"};

// Checks that the window's position and size scale with the DPI set in the registry, and that the
// view fills the main window's client area.
void WindowAtDpi(DWORD dpi, const std::string &rect)
{
    Settings settings;
    settings.name = L"window-at-" + std::to_wstring(dpi) + L"-dpi";
    settings.dpi = dpi;
    const Run run = Start(settings);
    ExpectExit(settings, run, 0);
    ExpectLine(settings, run, "dpi " + std::to_string(dpi));
    ExpectLine(settings, run, "window rect=" + rect);
    ExpectLine(settings, run, "window class=CORVANEDESK_MAIN_WINDOW title=corvanedesk");
    ExpectLine(settings, run, "view parent-is-window=1 fills-client=1");
}

void StartAndClose()
{
    Settings settings;
    settings.name = L"start-and-close";
    const Run run = Start(settings);
    ExpectExit(settings, run, 0);
    ExpectLine(settings, run, "window class=CORVANEDESK_MAIN_WINDOW title=corvanedesk");
    // The logged style must equal WS_OVERLAPPEDWINDOW as the driver itself is built with it.
    ExpectLine(settings, run, "window style=" + std::to_string(WS_OVERLAPPEDWINDOW) +
                                  " overlapped=" + std::to_string(WS_OVERLAPPEDWINDOW));
    ExpectLine(settings, run, "class icon=1");
    ExpectLine(settings, run, "frame drawn visible-before=0");
    ExpectLine(settings, run, "frame shown visible-after=1");
    ExpectLine(settings, run, "arguments 0");
    ExpectLine(settings, run, "destroy view controller");
    // Each "project " line overwrites the result, so the last one decides. Paths must lie under
    // the data folder beside the executable, and assets must not resolve to C:\data in the working
    // directory.
    bool projectOk = false;
    for (const auto &line : run.log)
        if (line.rfind("project ", 0) == 0)
            projectOk = line.find("\\data\\assets icu=") != std::string::npos &&
                        line.find("\\data\\icudtl.dat module=") != std::string::npos &&
                        line.find("\\data\\app.so entry=(default)") != std::string::npos &&
                        line.find("assets=C:\\data") == std::string::npos; // not the working directory
    Check(projectOk, "start-and-close: project paths in the data folder beside the executable" +
                         (projectOk ? std::string() : "\n" + run.Dump()));
    // With no theme value the host must make no DWM call at all.
    Check(!run.HasPrefix("dwm "), "start-and-close: no AppsUseLightTheme value, title bar left alone");

    // Plug-ins in their fixed order, each under its own registrar, before the view is attached
    // and the first frame is awaited.
    int at = 0;
    bool ordered = true;
    for (const char *plugin : kPluginOrder) {
        // The search starts just past the previous match, so a plug-in registered out of order is
        // not found after its predecessor.
        const int registrar = run.Find(std::string("registrar ") + plugin, at);
        // Each registrar line must be directly followed by its handler line, whose channel starts
        // with corvane/.
        ordered = ordered && registrar >= 0 && registrar + 1 < int(run.log.size()) &&
                  run.log[registrar + 1].rfind(std::string("handler ") + plugin + " corvane/", 0) == 0;
        // A missing plug-in leaves at unchanged, so the rest can still be searched; ordered stays
        // false regardless.
        at = registrar < 0 ? at : registrar + 1;
    }
    Check(ordered, "start-and-close: plug-ins registered in order, each under its own name" +
                       (ordered ? std::string() : "\n" + run.Dump()));
    // at now points just past the last registrar line; Find gives -1 for an absent line, which
    // fails both comparisons.
    Check(run.Find("next frame callback set") > at && run.Find("force redraw") > run.Find("next frame callback set"),
          "start-and-close: next-frame callback set after the plug-ins, then a redraw forced");
}

void TitleBarTheme(int light, const std::string &expected)
{
    Settings settings;
    settings.name = L"theme-" + std::to_wstring(light);
    // A light theme of 1 expects value 0 and a light theme of 0 expects value 1, as wmain passes
    // them.
    settings.lightTheme = light;
    const Run run = Start(settings);
    ExpectExit(settings, run, 0);
    ExpectLine(settings, run, expected);
}

void ThemeFollowsColourChange()
{
    Settings settings;
    settings.name = L"theme-change";
    settings.lightTheme = 1;
    settings.afterFrame = L"theme0";
    const Run run = Start(settings);
    ExpectExit(settings, run, 0);
    const int light = run.Find("dwm attribute=20 size=4 value=0");
    const int change = run.Find("colour change");
    const int dark = run.Find("dwm attribute=20 size=4 value=1");
    // The indices must rise strictly; -1 for any missing line fails the check.
    const bool followed = light >= 0 && change > light && dark > change;
    Check(followed, "theme-change: light title bar at start, dark after the colour change" +
                        (followed ? std::string() : "\n" + run.Dump()));
}

void Utf8Arguments()
{
    Settings settings;
    settings.name = L"utf8-arguments";
    // The quoted "a b" and the empty "" each make one argument, so there are five in all,
    // including a lone high surrogate.
    settings.arguments = L"Zo\u00eb \"a b\" \"\" \xD800 \u65e5\u672c";
    const Run run = Start(settings);
    ExpectExit(settings, run, 0);
    ExpectLine(settings, run, "arguments 5");
    ExpectLine(settings, run, "argument 0 hex=5a6fc3ab");
    ExpectLine(settings, run, "argument 1 hex=612062");
    // The empty quoted argument is logged with nothing after hex=.
    ExpectLine(settings, run, "argument 2 hex=");
    ExpectLine(settings, run, "argument 3 hex="); // a lone surrogate cannot be converted
    ExpectLine(settings, run, "argument 4 hex=e697a5e69cac");
}

void HiddenUntilFirstFrame()
{
    Settings settings;
    settings.name = L"hidden-until-first-frame";
    // No frame is ever drawn, and with afterFrame cleared nothing closes the window from inside;
    // it is closed from outside below.
    settings.frame = L"never";
    settings.afterFrame.clear();
    bool found = false, hidden = false;
    settings.whileRunning = [&](HANDLE process) {
        HWND window = nullptr;
        // Polls for up to 200 x 50 ms = 10 s for the main window by class and title.
        for (int i = 0; i < 200 && !window; ++i) {
            window = ::FindWindowW(L"CORVANEDESK_MAIN_WINDOW", L"corvanedesk");
            if (!window)
                ::Sleep(50);
        }
        found = window != nullptr;
        if (!window)
            return;
        ::WaitForInputIdle(process, 2000);
        hidden = !::IsWindowVisible(window);
        ::PostMessageW(window, WM_CLOSE, 0, 0); // the user closes it
    };
    const Run run = Start(settings);
    Check(found, "hidden-until-first-frame: the main window exists");
    Check(hidden, "hidden-until-first-frame: it stays hidden while no frame is drawn");
    // A window that never drew a frame, once closed, still gives exit 0 and a destroyed view
    // controller.
    ExpectExit(settings, run, 0);
    ExpectLine(settings, run, "destroy view controller");
}

void EngineCannotStart(const std::wstring &fail)
{
    Settings settings;
    // The run is named after the failure, for example no-engine for "engine".
    settings.name = L"no-" + fail;
    settings.fail = fail;
    const Run run = Start(settings);
    ExpectExit(settings, run, 1);
    // No line may start with frame, so nothing was drawn or shown.
    Check(!run.HasPrefix("frame"), Narrow(settings.name) + ": nothing is shown");
}

void ModuleMissing()
{
    Settings settings;
    settings.name = L"no-module";
    const std::wstring module = g_folder + L"\\data\\app.so";
    const std::wstring aside = module + L".aside";
    ::MoveFileW(module.c_str(), aside.c_str());
    const Run run = Start(settings);
    ::MoveFileW(aside.c_str(), module.c_str());
    ExpectExit(settings, run, 1);
    ExpectLine(settings, run, "module missing");
}

// An exception that passes the entry still destroys the main window, and with it the engine.
void ExceptionPassesTheEntry()
{
    Settings settings;
    settings.name = L"exception-passes";
    settings.fail = L"throw";
    const Run run = Start(settings);
    // Exit codes 0 and 1 are the host's own endings and 0xFFFFFFFF means there was no run; any
    // other code counts as abnormal.
    Check(run.exitCode != 0 && run.exitCode != 1 && run.exitCode != 0xFFFFFFFF,
          "exception-passes: the process ends abnormally, exit code " + std::to_string(run.exitCode));
    // These lines show that a redraw was forced and that the main window's teardown still ran.
    ExpectLine(settings, run, "force redraw");
    ExpectLine(settings, run, "destroy view controller");
}

// A library that is missing beside the executable is not taken from the working directory.
void LibraryNotFromWorkingDirectory(const std::wstring &library, const std::string &loadedLine)
{
    Settings settings;
    settings.name = L"planted-" + library;
    const std::wstring planted = g_folder + L"\\planted";
    const std::wstring beside = g_folder + L"\\" + library;
    const std::wstring inWorkingDirectory = planted + L"\\" + library;
    ::MoveFileW(beside.c_str(), inWorkingDirectory.c_str());
    settings.workingDirectory = planted;
    const Run run = Start(settings);
    ::MoveFileW(inWorkingDirectory.c_str(), beside.c_str());
    ExpectExit(settings, run, 1);
    // loadedLine is a line the library would have written had it been loaded.
    Check(!run.HasPrefix(loadedLine), Narrow(settings.name) + ": the copy in the working directory was not used" +
                                          (run.HasPrefix(loadedLine) ? "\n" + run.Dump() : std::string()));
}

// A dwmapi.dll beside the executable does not replace the system's.
void PlantedDwmapiBesideTheExecutable()
{
    Settings settings;
    settings.name = L"planted-dwmapi";
    // A theme value of 0, so the host must call DwmSetWindowAttribute.
    settings.lightTheme = 0;
    const std::wstring beside = g_folder + L"\\dwmapi.dll";
    ::CopyFileW((g_folder + L"\\planted\\dwmapi.dll").c_str(), beside.c_str(), FALSE);
    const Run run = Start(settings);
    ::DeleteFileW(beside.c_str());
    ExpectExit(settings, run, 0);
    // The call must be logged without the planted prefix.
    ExpectLine(settings, run, "dwm attribute=20 size=4 value=1");
    Check(!run.HasPrefix("planted dwm"), "planted-dwmapi: the system's dwmapi.dll themes the title bar" +
                                             (run.HasPrefix("planted dwm") ? "\n" + run.Dump() : std::string()));
}

// The save dialog's settings, as the plug-in hands them to GetSaveFileNameW.
void SaveDialogSettings()
{
    // Built without running the dialog; the checks read the structure the plug-in would pass.
    SaveFileDialogSettings settings;
    const OPENFILENAMEW &dialog = settings.dialog;
    Check(dialog.lStructSize == 152, "save-dialog settings: structure size 152");
    Check(dialog.hwndOwner == nullptr, "save-dialog settings: no owner window");
    Check(std::wstring(dialog.lpstrTitle) == L"Please select an output file:", "save-dialog settings: title");
    // "All Files (*.*)" is 15 characters, so its zero is at 15; "*.*" starts at 16, its zero is at
    // 19, and the list-ending zero is at 20.
    Check(std::wstring(dialog.lpstrFilter) == L"All Files (*.*)" &&
              std::wstring(dialog.lpstrFilter + 16) == L"*.*" && dialog.lpstrFilter[20] == L'\0',
          "save-dialog settings: one filter, the list ended by a second zero");
    Check(dialog.lpstrInitialDir && dialog.lpstrInitialDir[0] == L'\0', "save-dialog settings: empty initial folder");
    // nMaxFile counts characters, not bytes: 8192 x 260 = 2,129,920, the buffer's own size.
    Check(dialog.nMaxFile == 8192 * 260 && settings.fileName.size() == 8192 * 260 && dialog.lpstrFile == settings.fileName.data(),
          "save-dialog settings: a buffer of 8192 x 260 characters, its size in characters");
    bool zeroFilled = true;
    // 14 is the length of my_invoice.pdf; every character from there to the end must be zero.
    for (size_t i = 14; i < settings.fileName.size() && zeroFilled; ++i)
        zeroFilled = settings.fileName[i] == L'\0';
    Check(std::wstring(settings.fileName.data()) == L"my_invoice.pdf" && zeroFilled,
          "save-dialog settings: the buffer starts with my_invoice.pdf, zeros after it");
    Check(dialog.Flags == 0x8100E, "save-dialog settings: flags 0x8100E");
}

// The window once it is shown, or null.
HWND WaitForVisibleWindow(const wchar_t *className, const wchar_t *title, int milliseconds)
{
    // Polls every 50 ms; the window must both exist and be visible, since a found window may still
    // be hidden.
    for (int waited = 0; waited < milliseconds; waited += 50) {
        HWND window = ::FindWindowW(className, title);
        if (window && ::IsWindowVisible(window))
            return window;
        ::Sleep(50);
    }
    return nullptr;
}

// The file-name field of the explorer-style dialog: a combo box in newer layouts, an edit in older.
HWND FileNameField(HWND dialog)
{
    HWND field = ::GetDlgItem(dialog, cmb13);
    return field ? field : ::GetDlgItem(dialog, edt1);
}

// The engine asks the file-selection plug-in for a path after the first frame. The dialog
// appears with its title while the desk's message loop keeps running; the clerk chooses a path
// or cancels, and the one answer comes back to the loop.
void SaveDialog(bool choose)
{
    Settings settings;
    settings.name = choose ? L"save-dialog-chosen" : L"save-dialog-cancelled";
    settings.afterFrame = L"save";
    const std::wstring chosen = g_folder + L"\\logs\\chosen invoice.pdf";
    ::DeleteFileW(chosen.c_str());
    bool appeared = false, loopRuns = false;
    std::wstring proposed;
    settings.whileRunning = [&](HANDLE) {
        // #32770 is the standard dialog class; the dialog is matched by that class and its title,
        // with a wait of up to 15 s.
        HWND dialog = WaitForVisibleWindow(L"#32770", L"Please select an output file:", 15000);
        appeared = dialog != nullptr;
        if (!dialog)
            return;
        ::Sleep(200); // the desk's timer keeps ticking meanwhile
        HWND main = ::FindWindowW(L"CORVANEDESK_MAIN_WINDOW", L"corvanedesk");
        DWORD_PTR answer = 0;
        // WM_NULL does nothing, so a reply within 3 s shows the main window's thread still handles
        // messages while the dialog is open.
        loopRuns = main && ::SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 3000, &answer);
        // A control of another process is read and written through its messages.
        wchar_t name[MAX_PATH] = {};
        HWND field = FileNameField(dialog);
        ::SendMessageTimeoutW(field, WM_GETTEXT, MAX_PATH, reinterpret_cast<LPARAM>(name), SMTO_ABORTIFHUNG, 3000, &answer);
        // Whatever the field holds when the dialog appears is taken as the proposed name.
        proposed = name;
        // Choosing writes a path with a space into the field and presses OK, while cancelling
        // presses Cancel; both are posted, so this thread does not wait on the dialog.
        if (choose) {
            ::SendMessageTimeoutW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(chosen.c_str()), SMTO_ABORTIFHUNG, 3000,
                                  &answer);
            ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        } else {
            ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
    };
    const Run run = Start(settings);
    Check(appeared, Narrow(settings.name) + ": the dialog appears with its title");
    Check(loopRuns, Narrow(settings.name) + ": the desk's message loop runs while the dialog is open");
    Check(proposed == L"my_invoice.pdf", Narrow(settings.name) + ": the dialog proposes my_invoice.pdf: " + Narrow(proposed));
    ExpectExit(settings, run, 0);
    ExpectLine(settings, run, "save dialog asked");
    // The reply line must carry the chosen path or none, followed by loop-ran=1.
    ExpectLine(settings, run, "reply file_selector " + (choose ? "path=" + Narrow(chosen) : std::string("none")) +
                                  " loop-ran=1");
    // A second answer to the same request would appear as this line.
    Check(!run.HasPrefix("reply file_selector answered twice"), Narrow(settings.name) + ": one answer");
}

std::wstring VersionString(const std::vector<char> &block, const wchar_t *name)
{
    wchar_t *value = nullptr;
    UINT length = 0;
    // Only the string table under this one language and code page key is read; a file without it
    // gives (none) for every name.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904e4\\") + name;
    if (!::VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void **>(&value), &length) || !value)
        return L"(none)";
    return std::wstring(value);
}

void Resources()
{
    const std::wstring program = g_folder + L"\\corvanedesk.exe";
    DWORD handle = 0;
    // A size of 0 leaves the vector empty, which fails the check and skips the string checks.
    std::vector<char> block(::GetFileVersionInfoSizeW(program.c_str(), &handle));
    Check(!block.empty() && ::GetFileVersionInfoW(program.c_str(), 0, DWORD(block.size()), block.data()),
          "resources: version block present");
    if (!block.empty()) {
        Check(VersionString(block, L"ProductVersion") == L"1.0.0", "resources: product version 1.0.0");
        Check(VersionString(block, L"FileVersion") == L"1.0.0", "resources: file version 1.0.0");
        Check(VersionString(block, L"ProductName") == L"corvanedesk", "resources: product name");
        Check(VersionString(block, L"InternalName") == L"corvanedesk", "resources: internal name");
        Check(VersionString(block, L"FileDescription") == L"corvanedesk", "resources: file description");
        Check(VersionString(block, L"OriginalFilename") == L"corvanedesk.exe", "resources: file name");
        // Any nonempty company name passes; its value is only printed.
        Check(VersionString(block, L"CompanyName") != L"(none)" && !VersionString(block, L"CompanyName").empty(),
              "resources: company name " + Narrow(VersionString(block, L"CompanyName")));
    }
    HMODULE image = ::LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    Check(image && ::FindResourceW(image, MAKEINTRESOURCEW(101), MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */),
          "resources: icon group 101");
    // Without the image no lookup is made and the manifest stays empty, failing the checks below.
    HRSRC manifestResource = image ? ::FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)) : nullptr;
    std::string manifest;
    if (manifestResource) {
        const char *bytes = static_cast<const char *>(::LockResource(::LoadResource(image, manifestResource)));
        manifest.assign(bytes, ::SizeofResource(image, manifestResource));
    }
    Check(manifest.find(">PerMonitorV2<") != std::string::npos, "resources: manifest asks for per-monitor DPI v2");
    Check(manifest.find("level=\"asInvoker\" uiAccess=\"false\"") != std::string::npos,
          "resources: manifest runs asInvoker without UI access");
    int systems = 0;
    // Counts each occurrence, searching on from one past the last one; four are required.
    for (size_t at = manifest.find("<supportedOS"); at != std::string::npos; at = manifest.find("<supportedOS", at + 1))
        ++systems;
    Check(systems == 4, "resources: manifest declares Windows 7, 8, 8.1 and 10");
    if (image)
        ::FreeLibrary(image);

    // The four cloud plug-in registrations, exported by ordinal: read from the export table.
    HMODULE mapped = ::LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE | LOAD_LIBRARY_AS_DATAFILE);
    // The names expected at ordinals 1 to 4, in that order.
    const char *const byOrdinal[] = {"CloudAppPluginRegisterWithRegistrar", "CloudStorePluginRegisterWithRegistrar",
                                     "CloudAuthPluginRegisterWithRegistrar", "CloudStoragePluginRegisterWithRegistrar"};
    std::string found;
    if (mapped) {
        // A module loaded as a data file comes back with flag bits in the low two bits of its
        // handle; clearing them gives the mapped base that the header offsets are added to.
        const auto *base = reinterpret_cast<const BYTE *>(reinterpret_cast<ULONG_PTR>(mapped) & ~ULONG_PTR(3));
        const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
        // The headers are read in the 64-bit layout.
        const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS64 *>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY &entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
        // A zero address means there is no export table, which leaves found empty.
        if (entry.VirtualAddress) {
            const auto *table = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY *>(base + entry.VirtualAddress);
            const auto *names = reinterpret_cast<const DWORD *>(base + table->AddressOfNames);
            const auto *ordinals = reinterpret_cast<const WORD *>(base + table->AddressOfNameOrdinals);
            // Every name is scanned for each wanted ordinal; the name-ordinal table holds indices
            // counted from the table's Base, so with Base 1 an entry of 0 is ordinal 1.
            for (int ordinal = 1; ordinal <= 4; ++ordinal)
                for (DWORD i = 0; i < table->NumberOfNames; ++i)
                    if (table->Base + ordinals[i] == DWORD(ordinal))
                        found += std::to_string(ordinal) + "=" + reinterpret_cast<const char *>(base + names[i]) + " ";
        }
        ::FreeLibrary(mapped);
    }
    std::string expected;
    for (int i = 0; i < 4; ++i)
        expected += std::to_string(i + 1) + "=" + byOrdinal[i] + " ";
    // found and expected are built the same way, as "1=Name 2=Name ...", so one string comparison
    // checks names and ordinals together.
    Check(found == expected, "resources: cloud plug-in registrations exported with ordinals 1-4: " + found);
}
} // namespace

int wmain(int argc, wchar_t **argv)
{
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    g_folder.assign(path, length);
    // Cutting the module path at its last backslash leaves the driver's folder.
    g_folder.resize(g_folder.find_last_of(L'\\'));
    ::CreateDirectoryW((g_folder + L"\\logs").c_str(), nullptr);

    const std::wstring only = argc > 1 ? argv[1] : L"";
    // Without an argument every group runs; otherwise only the group whose name equals argv[1]
    // runs.
    auto wanted = [&](const wchar_t *name) { return only.empty() || only == name; };
    if (wanted(L"resources")) Resources();
    if (wanted(L"save")) {
        SaveDialogSettings();
        SaveDialog(true);
        SaveDialog(false);
    }
    if (wanted(L"start")) StartAndClose();
    if (wanted(L"dpi")) {
        // Positions and sizes scale with dpi / 96. At 144 that is 1.5 x, so 10,10 1280x720 becomes
        // 15,15 1920x1080. At 120 it is 1.25 x, giving 12.5 cut to 12 and 1600x900.
        WindowAtDpi(96, "10,10 1280x720");
        WindowAtDpi(144, "15,15 1920x1080");
        WindowAtDpi(120, "12,12 1600x900");
    }
    if (wanted(L"theme")) {
        TitleBarTheme(0, "dwm attribute=20 size=4 value=1");
        TitleBarTheme(1, "dwm attribute=20 size=4 value=0");
        ThemeFollowsColourChange();
    }
    if (wanted(L"arguments")) Utf8Arguments();
    if (wanted(L"hidden")) HiddenUntilFirstFrame();
    if (wanted(L"failures")) {
        EngineCannotStart(L"controller");
        EngineCannotStart(L"engine");
        EngineCannotStart(L"view");
        ModuleMissing();
        ExceptionPassesTheEntry();
    }
    if (wanted(L"libraries")) {
        LibraryNotFromWorkingDirectory(L"corvane_engine.dll", "create ");
        LibraryNotFromWorkingDirectory(L"corvane_plugins.dll", "handler network_connectivity");
        PlantedDwmapiBesideTheExecutable();
    }
    // The registry is set back to 96 DPI and no theme value, whatever the tests left behind.
    SetDpi(96);
    SetLightTheme(-1);
    std::printf("%s: %d failed\n", g_failures ? "FAILED" : "PASSED", g_failures);
    return g_failures ? 1 : 0;
}
