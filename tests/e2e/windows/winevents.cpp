// winevents: what a screen reader hears of another program's live regions, through MSAA out of
// context, as a screen reader gets it, for the end-to-end tests.
//   winevents --live HWND SECONDS   listens to the live-region changes of HWND's process until
//                                   HWND is gone (exit code 0) or the seconds pass (1)
// It prints "ready" once it listens, then a line for each event, tab-separated KEY=VALUE
// fields: the event's window, the object it resolves to (AccessibleObjectFromEvent, as the
// event is handled, while the program shows what it announced), that object's role and state,
// and its name last, with \\ \t \r \n escaped. An event that resolves to nothing says so:
// resolved=0.
#include <windows.h>

#include <oleacc.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

std::string Utf8(const wchar_t* text, size_t length) {
  if (length == 0)
    return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), result.data(), size, nullptr, nullptr);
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

HWND Watched = nullptr;
DWORD WatchedProcess = 0;

std::string Described(IAccessible* object, VARIANT child) {
  std::string line;
  BSTR name = nullptr;
  if (SUCCEEDED(object->get_accName(child, &name)) && name) {
    line += "\tname=" + Escaped(Utf8(name, SysStringLen(name)));
    SysFreeString(name);
  } else {
    line += "\tname=";
  }
  VARIANT role{}, state{};
  const bool hasRole = SUCCEEDED(object->get_accRole(child, &role)) && role.vt == VT_I4;
  const bool hasState = SUCCEEDED(object->get_accState(child, &state)) && state.vt == VT_I4;
  const long states = hasState ? state.lVal : 0;
  std::string fields = "\trole=" + (hasRole ? std::to_string(role.lVal) : std::string("none"));
  fields += "\tstate=" + (hasState ? Hex(static_cast<unsigned long>(states)) : std::string("none"));
  fields += std::string("\tinvisible=") + ((states & STATE_SYSTEM_INVISIBLE) ? "1" : "0");
  fields += std::string("\toffscreen=") + ((states & STATE_SYSTEM_OFFSCREEN) ? "1" : "0");
  VariantClear(&role);
  VariantClear(&state);
  return fields + line;
}

void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
  DWORD process = 0;
  if (!GetWindowThreadProcessId(window, &process) || process != WatchedProcess)
    return;
  std::string line = "event\thwnd=" + Hex(reinterpret_cast<UINT_PTR>(window)) + "\tobject=" + std::to_string(object) +
                     "\tchild=" + std::to_string(child);
  IAccessible* accessible = nullptr;
  VARIANT item{};
  if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible,
                                          &item)) &&
      accessible) {
    line += "\tresolved=1" + Described(accessible, item);
    accessible->Release();
    VariantClear(&item);
  } else {
    line += "\tresolved=0";
  }
  line += "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

int Usage() {
  std::fputs("usage: winevents --live HWND SECONDS\n", stderr);
  return 2;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc != 4 || std::wcscmp(argv[1], L"--live") != 0)
    return Usage();
  Watched = reinterpret_cast<HWND>(static_cast<UINT_PTR>(wcstoull(argv[2], nullptr, 0)));
  const UINT seconds = static_cast<UINT>(_wtoi(argv[3]));
  if (!IsWindow(Watched) || !GetWindowThreadProcessId(Watched, &WatchedProcess))
    return 1;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // Wine 8 delivers nothing to a hook for one process: the process is told by the window.
  const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                                             Heard, 0, 0, WINEVENT_OUTOFCONTEXT);
  if (!hook)
    return 1;
  std::puts("ready");
  std::fflush(stdout);
  // A timer message comes only when no other is waiting: every event raised before the window
  // went has been heard by the time a tick finds it gone.
  const UINT_PTR tick = SetTimer(nullptr, 0, 50, nullptr);
  const ULONGLONG deadline = GetTickCount64() + 1000ULL * seconds;
  int status = 1;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_TIMER && message.wParam == tick) {
      if (!IsWindow(Watched)) {
        status = 0;
        break;
      }
      if (GetTickCount64() >= deadline)
        break;
    }
    DispatchMessageW(&message);
  }
  KillTimer(nullptr, tick);
  UnhookWinEvent(hook);
  CoUninitialize();
  return status;
}
