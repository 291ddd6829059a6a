// wintree: reads another program's windows under the same wineserver, for the end-to-end tests.
//   wintree (--title TEXT | --class NAME)           the top-level window and its children
//   wintree (--title TEXT | --class NAME) --boxes    the other visible top-level windows of its
//                                                    process (the error box) and their children
//   wintree --text HWND                              a window's text, raw UTF-8, CRLF kept
//   wintree --caret HWND                             an EDIT's selection and where its last
//                                                    selected character is: START END X Y
//   wintree --wait-change HWND SECONDS               polls the window's text length until it
//                                                    changes, then prints the host time of it
//   wintree --wait-window TITLE CHILDREN SECONDS     polls until a visible window of that title
//                                                    has that many visible children, then prints
//                                                    the host time of it
// The two waits print "ready" first, once they poll, so that a caller starts what it times after.
//   wintree --now                                    the host time, seconds since 1970
// One line per window, tab-separated KEY=VALUE fields, the text last with \\ \t \r \n escaped.
// Exit code 1 when no window matches, so that a caller polls by running it again: a reader
// started while Wine is still bringing up a fresh prefix's desktop may never see the window.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr UINT TextTimeoutMs = 5000;

std::string Utf8(const std::wstring& text) {
  if (text.empty())
    return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string result(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size, nullptr,
                      nullptr);
  return result;
}

std::string Escaped(const std::string& text) {
  std::string result;
  for (const char c : text) {
    switch (c) {
    case '\\': result += "\\\\"; break;
    case '\t': result += "\\t"; break;
    case '\r': result += "\\r"; break;
    case '\n': result += "\\n"; break;
    default: result += c;
    }
  }
  return result;
}

std::string Hex(unsigned long long value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%llx", value);
  return buffer;
}

std::string Handle(HWND window) { return Hex(reinterpret_cast<UINT_PTR>(window)); }

// GetWindowTextW gives only the caption of another process's window; WM_GETTEXT reaches any
// control, and a timeout keeps a hung program from hanging the test.
bool TextLength(HWND window, DWORD_PTR& length) {
  return SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, TextTimeoutMs, &length) != 0;
}

std::wstring Text(HWND window) {
  DWORD_PTR length = 0;
  if (!TextLength(window, length))
    return L"";
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, TextTimeoutMs, &copied))
    return L"";
  text.resize(copied);
  return text;
}

std::wstring ClassName(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

bool IsClass(HWND window, const wchar_t* name) { return _wcsicmp(ClassName(window).c_str(), name) == 0; }

// The style bits a test asks about, by name; the raw words are printed as well.
std::string Flags(HWND window) {
  const DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
  struct Bit {
    DWORD Mask;
    DWORD Value;
    const char* Name;
  };
  static const Bit common[] = {
      {WS_CAPTION, WS_CAPTION, "caption"},     {WS_SYSMENU, WS_SYSMENU, "sysmenu"},
      {WS_THICKFRAME, WS_THICKFRAME, "sizable"}, {WS_VSCROLL, WS_VSCROLL, "vscroll"},
      {WS_HSCROLL, WS_HSCROLL, "hscroll"},
      {WS_CHILD, WS_CHILD, "child"},           {WS_POPUP, WS_POPUP, "popup"},
  };
  // The same bits mean WS_GROUP and WS_TABSTOP in a child.
  static const Bit child[] = {{WS_TABSTOP, WS_TABSTOP, "tabstop"}};
  static const Bit topLevel[] = {{WS_MINIMIZEBOX, WS_MINIMIZEBOX, "minimizebox"},
                                 {WS_MAXIMIZEBOX, WS_MAXIMIZEBOX, "maximizebox"}};
  static const Bit edit[] = {{ES_MULTILINE, ES_MULTILINE, "multiline"}, {ES_WANTRETURN, ES_WANTRETURN, "wantreturn"},
                             {ES_AUTOHSCROLL, ES_AUTOHSCROLL, "autohscroll"},
                             {ES_AUTOVSCROLL, ES_AUTOVSCROLL, "autovscroll"}, {ES_READONLY, ES_READONLY, "readonly"}};
  static const Bit button[] = {{BS_TYPEMASK, BS_DEFPUSHBUTTON, "defpushbutton"}, {BS_TYPEMASK, BS_PUSHBUTTON, "pushbutton"}};
  static const Bit statics[] = {{SS_TYPEMASK, SS_ICON, "icon"}};
  std::string result;
  const auto add = [&](const Bit* begin, const Bit* end) {
    for (const Bit* bit = begin; bit != end; ++bit)
      if ((style & bit->Mask) == bit->Value)
        result += std::string(result.empty() ? "" : ",") + bit->Name;
  };
  add(std::begin(common), std::end(common));
  if (style & WS_CHILD)
    add(std::begin(child), std::end(child));
  else
    add(std::begin(topLevel), std::end(topLevel));
  if (IsClass(window, L"Edit"))
    add(std::begin(edit), std::end(edit));
  if (IsClass(window, L"Button"))
    add(std::begin(button), std::end(button));
  if (IsClass(window, L"Static"))
    add(std::begin(statics), std::end(statics));
  if (exStyle & WS_EX_CLIENTEDGE)
    result += std::string(result.empty() ? "" : ",") + "clientedge";
  if (exStyle & WS_EX_DLGMODALFRAME)
    result += std::string(result.empty() ? "" : ",") + "dlgmodalframe";
  return result;
}

std::string Rect(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

void PrintWindow(const char* kind, HWND window, const GUITHREADINFO& focus) {
  RECT frame{}, client{};
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  POINT clientOrigin{0, 0};
  ClientToScreen(window, &clientOrigin);
  std::string line = std::string(kind) + "\thwnd=" + Handle(window) + "\tclass=" + Utf8(ClassName(window));
  line += "\tid=" + std::to_string(GetDlgCtrlID(window));
  line += "\tstyle=" + Hex(static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)));
  line += "\texstyle=" + Hex(static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
  line += "\tflags=" + Flags(window);
  line += "\trect=" + Rect(frame);
  line += "\tclient=" + std::to_string(client.right) + "x" + std::to_string(client.bottom);
  line += "\tclientat=" + std::to_string(clientOrigin.x) + "," + std::to_string(clientOrigin.y);
  if (const HWND parent = GetAncestor(window, GA_PARENT); parent && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) {
    // The place as the form describes it: the window's corner in its parent's client area.
    POINT corner{frame.left, frame.top};
    ScreenToClient(parent, &corner);
    line += "\tat=" + std::to_string(corner.x) + "," + std::to_string(corner.y);
    line += "\tsize=" + std::to_string(frame.right - frame.left) + "x" + std::to_string(frame.bottom - frame.top);
    line += "\tparent=" + Handle(parent);
  }
  line += "\towner=" + Handle(GetWindow(window, GW_OWNER));
  line += std::string("\tenabled=") + (IsWindowEnabled(window) ? "1" : "0");
  line += std::string("\tvisible=") + (IsWindowVisible(window) ? "1" : "0");
  line += std::string("\tfocused=") + (focus.hwndFocus == window ? "1" : "0");
  line += std::string("\tactive=") + (focus.hwndActive == window ? "1" : "0");
  line += "\ttext=" + Escaped(Utf8(Text(window)));
  line += "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
}

BOOL CALLBACK Collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// In Z order; a dialog-like window keeps its children in creation order, which is the tab order.
std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&children));
  return children;
}

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

GUITHREADINFO FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info;
}

void PrintTree(const char* kind, const char* childKind, HWND window) {
  const GUITHREADINFO focus = FocusOf(window);
  PrintWindow(kind, window, focus);
  for (const HWND child : Children(window))
    PrintWindow(childKind, child, focus);
}

HWND FindMain(bool byTitle, const std::wstring& name) {
  for (const HWND window : TopLevelWindows()) {
    if (!IsWindowVisible(window))
      continue;
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    if (byTitle ? name == title : _wcsicmp(name.c_str(), ClassName(window).c_str()) == 0)
      return window;
  }
  return nullptr;
}

int PrintBoxes(HWND main) {
  DWORD process = 0;
  GetWindowThreadProcessId(main, &process);
  int found = 0;
  for (const HWND window : TopLevelWindows()) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (window == main || owner != process || !IsWindowVisible(window))
      continue;
    PrintTree("box", "boxchild", window);
    ++found;
  }
  return found;
}

double HostTime() {
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  const ULONGLONG ticks = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  constexpr ULONGLONG TicksTo1970 = 116444736000000000ULL; // 100 ns ticks from 1601 to 1970
  return static_cast<double>(ticks - TicksTo1970) / 1e7;
}

size_t VisibleChildren(HWND window) {
  size_t visible = 0;
  for (const HWND child : Children(window))
    visible += IsWindowVisible(child) ? 1 : 0;
  return visible;
}

void Ready() {
  std::puts("ready");
  std::fflush(stdout);
}

HWND ParseHandle(const wchar_t* text) { return reinterpret_cast<HWND>(static_cast<UINT_PTR>(wcstoull(text, nullptr, 0))); }

int Usage() {
  std::fputs("usage: wintree (--title TEXT | --class NAME) [--boxes] | --text HWND | --caret HWND\n"
             "       | --wait-change HWND SECONDS | --wait-window TITLE CHILDREN SECONDS | --now\n",
             stderr);
  return 2;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
  // Lines end in LF for the bash that reads them, and a text's CRLF stays as it is.
  _setmode(_fileno(stdout), _O_BINARY);
  const std::vector<std::wstring> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == L"--now") {
    std::printf("%.6f\n", HostTime());
    return 0;
  }
  if (args.size() == 2 && args[0] == L"--text") {
    const HWND window = ParseHandle(args[1].c_str());
    if (!IsWindow(window))
      return 1;
    const std::string text = Utf8(Text(window));
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  if (args.size() == 2 && args[0] == L"--caret") {
    // Only the return values cross the process boundary: EM_GETSEL's packs 16-bit positions,
    // enough for the tables a test reads.
    const HWND window = ParseHandle(args[1].c_str());
    DWORD_PTR selection = 0, position = 0;
    if (!IsWindow(window) || !SendMessageTimeoutW(window, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, TextTimeoutMs, &selection))
      return 1;
    const WORD start = LOWORD(selection), end = HIWORD(selection);
    SendMessageTimeoutW(window, EM_POSFROMCHAR, end > 0 ? end - 1 : 0, 0, SMTO_ABORTIFHUNG, TextTimeoutMs, &position);
    std::printf("%u %u %d %d\n", start, end, static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position)));
    return 0;
  }
  if (args.size() == 3 && args[0] == L"--wait-change") {
    const HWND window = ParseHandle(args[1].c_str());
    const double deadline = HostTime() + _wtof(args[2].c_str());
    DWORD_PTR first = 0, now = 0;
    if (!IsWindow(window) || !TextLength(window, first))
      return 1;
    Ready();
    while (HostTime() < deadline) {
      if (TextLength(window, now) && now != first) {
        std::printf("%.6f\n", HostTime());
        return 0;
      }
      Sleep(2);
    }
    return 1;
  }
  if (args.size() == 4 && args[0] == L"--wait-window") {
    const auto children = static_cast<size_t>(_wtoi(args[2].c_str()));
    const double deadline = HostTime() + _wtof(args[3].c_str());
    Ready();
    while (HostTime() < deadline) {
      if (const HWND main = FindMain(true, args[1]); main && VisibleChildren(main) >= children) {
        std::printf("%.6f\n", HostTime());
        return 0;
      }
      Sleep(2);
    }
    return 1;
  }
  if ((args.size() == 2 || args.size() == 3) && (args[0] == L"--title" || args[0] == L"--class")) {
    const HWND main = FindMain(args[0] == L"--title", args[1]);
    if (!main)
      return 1;
    if (args.size() == 3) {
      if (args[2] != L"--boxes")
        return Usage();
      return PrintBoxes(main) > 0 ? 0 : 1;
    }
    PrintTree("window", "child", main);
    return 0;
  }
  return Usage();
}
