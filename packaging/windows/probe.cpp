// What the installer left and what a window shows, read the way Windows programs read them,
// for scripts/check-package-windows and scripts/screenshot-windows:
//   probe shortcut FILE.lnk    the shortcut's target, arguments, working folder, icon and
//                              description, one "key=value" a line, through IShellLinkW;
//   probe values KEY           the string and number values of a key of HKEY_LOCAL_MACHINE
//                              (its 64-bit view), one "name=value" a line;
//   probe names KEY            each subkey of such a key with its DisplayName (as the
//                              installed programs list them), one "subkey=name" a line;
//   probe texts TITLE          the class and text of each control of the top-level window
//                              TITLE, one "class=text" a line, line breaks written as \n.
// Prints UTF-8 straight to its output, whatever the console's code page; exits with 1 when the
// shortcut, the key or the window cannot be read.
#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <string>
#include <string_view>

namespace {

void Write(std::wstring_view text) {
  int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

void Line(std::wstring_view key, std::wstring_view value) {
  Write(std::wstring(key) + L"=" + std::wstring(value) + L"\n");
}

int Shortcut(const wchar_t* file) {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link)))) return 1;
  IPersistFile* persist = nullptr;
  int status = 1;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
    if (SUCCEEDED(persist->Load(file, STGM_READ))) {
      wchar_t text[MAX_PATH * 2] = {};
      int index = 0;
      // From the item list, as the shell starts it: Wine's GetPath gives the path the shortcut
      // keeps in the ANSI code page, which loses Cyrillic folder names in a Western locale.
      PIDLIST_ABSOLUTE items = nullptr;
      if (SUCCEEDED(link->GetIDList(&items)) && items != nullptr) {
        if (SHGetPathFromIDListW(items, text)) Line(L"target", text);
        CoTaskMemFree(items);
      }
      text[0] = 0;
      link->GetArguments(text, MAX_PATH * 2);
      Line(L"arguments", text);
      text[0] = 0;
      link->GetWorkingDirectory(text, MAX_PATH * 2);
      Line(L"workdir", text);
      text[0] = 0;
      link->GetIconLocation(text, MAX_PATH * 2, &index);
      Line(L"icon", text);
      Line(L"iconindex", std::to_wstring(index));
      text[0] = 0;
      link->GetDescription(text, MAX_PATH * 2);
      Line(L"description", text);
      status = 0;
    }
    persist->Release();
  }
  link->Release();
  CoUninitialize();
  return status;
}

int Values(const wchar_t* path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS) return 1;
  for (DWORD i = 0;; ++i) {
    wchar_t name[16384];
    DWORD nameSize = 16384, type = 0, dataSize = 0;
    if (RegEnumValueW(key, i, name, &nameSize, nullptr, &type, nullptr, &dataSize) != ERROR_SUCCESS) break;
    std::wstring data(dataSize / sizeof(wchar_t) + 1, L'\0');
    DWORD bytes = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    nameSize = 16384;
    if (RegEnumValueW(key, i, name, &nameSize, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &bytes) != ERROR_SUCCESS) break;
    if (type == REG_SZ || type == REG_EXPAND_SZ)
      Line(name, data.c_str());
    else if (type == REG_DWORD)
      Line(name, std::to_wstring(*reinterpret_cast<const DWORD*>(data.data())));
  }
  RegCloseKey(key);
  return 0;
}

int Names(const wchar_t* path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS) return 1;
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    DWORD nameSize = 256;
    if (RegEnumKeyExW(key, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    wchar_t display[1024] = {};
    DWORD bytes = sizeof display - sizeof(wchar_t);
    if (RegGetValueW(key, name, L"DisplayName", RRF_RT_REG_SZ, nullptr, display, &bytes) != ERROR_SUCCESS) display[0] = 0;
    Line(name, display);
  }
  RegCloseKey(key);
  return 0;
}

BOOL CALLBACK PrintControl(HWND control, LPARAM) {
  wchar_t name[256] = {};
  GetClassNameW(control, name, 256);
  // WM_GETTEXT, since GetWindowTextW gives only captions of another process's windows.
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return TRUE;
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000, &copied);
  text.resize(copied);
  std::wstring line;
  for (wchar_t c : text) {
    if (c == L'\r') continue;
    if (c == L'\n') line += L"\\n";
    else line += c;
  }
  Line(name, line);
  return TRUE;
}

int Texts(const wchar_t* title) {
  HWND window = FindWindowW(nullptr, title);
  if (window == nullptr) return 1;
  EnumChildWindows(window, PrintControl, 0);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wstring_view(argv[1]) == L"shortcut") return Shortcut(argv[2]);
  if (argc == 3 && std::wstring_view(argv[1]) == L"values") return Values(argv[2]);
  if (argc == 3 && std::wstring_view(argv[1]) == L"names") return Names(argv[2]);
  if (argc == 3 && std::wstring_view(argv[1]) == L"texts") return Texts(argv[2]);
  Write(L"usage: probe shortcut FILE.lnk | probe values KEY | probe names KEY | probe texts TITLE\n");
  return 2;
}
