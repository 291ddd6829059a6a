// A bare Win32 window with the program's five controls, built in code: no form stream, no
// component layer. It is what start-up costs without them, and it stands in for the program
// where a test harness needs a window that behaves like it (the table, the error box, Tab).
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int EditId = 3;
constexpr int ButtonId = 4;
constexpr int MemoId = 5;
constexpr wchar_t ClassName[] = L"BareWindow";

struct TFonts {
  HFONT Form = nullptr;
  HFONT Label = nullptr;
};
TFonts Fonts;
HWND Edit = nullptr;
HWND Memo = nullptr;
HWND SavedFocus = nullptr;

HFONT MakeFont(int height) {
  LOGFONTW font{};
  font.lfHeight = height;
  font.lfCharSet = DEFAULT_CHARSET;
  wcscpy_s(font.lfFaceName, L"MS Sans Serif");
  return CreateFontIndirectW(&font);
}

// Decimal digits of a factorial, nine to a limb, lowest first.
class TBigDecimal {
public:
  void Multiply(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : FLimbs) {
      const uint64_t product = static_cast<uint64_t>(limb) * factor + carry;
      limb = static_cast<uint32_t>(product % Base);
      carry = product / Base;
    }
    if (carry)
      FLimbs.push_back(static_cast<uint32_t>(carry));
  }
  std::wstring Text() const {
    std::wstring text = std::to_wstring(FLimbs.back());
    for (auto limb = FLimbs.rbegin() + 1; limb != FLimbs.rend(); ++limb) {
      const std::wstring digits = std::to_wstring(*limb);
      text += std::wstring(9 - digits.size(), L'0') + digits;
    }
    return text;
  }

private:
  static constexpr uint64_t Base = 1000000000;
  std::vector<uint32_t> FLimbs{1};
};

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The title by the executable's name: up to its first dot, every letter after the first in
// lower case (ABC.EXE gives Abc).
std::wstring ApplicationTitle() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring name = path;
  name = name.substr(name.find_last_of(L"\\/") + 1);
  name = name.substr(0, name.find(L'.'));
  if (name.size() > 1)
    CharLowerBuffW(name.data() + 1, static_cast<DWORD>(name.size() - 1));
  return name;
}

// Only what the stand-in needs: an optional sign and decimal digits, up to 5000.
bool ParseCount(const std::wstring& text, int& count) {
  size_t i = (!text.empty() && (text[0] == L'+' || text[0] == L'-')) ? 1 : 0;
  if (i == text.size() || text.size() > 6)
    return false;
  int value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < L'0' || text[i] > L'9')
      return false;
    value = value * 10 + (text[i] - L'0');
  }
  count = text[0] == L'-' ? -value : value;
  return true;
}

std::wstring BoxTitle;
std::wstring BoxText;

void CopyToClipboard(HWND owner, const std::wstring& text) {
  if (!OpenClipboard(owner))
    return;
  EmptyClipboard();
  if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t))) {
    if (void* data = GlobalLock(memory)) {
      memcpy(data, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
      GlobalUnlock(memory);
      if (!SetClipboardData(CF_UNICODETEXT, memory))
        GlobalFree(memory);
    }
  }
  CloseClipboard();
}

// Ctrl+C in the box copies its title and text as Windows' own message box does; Wine's copies
// nothing. The hook sees the keys of the box's own modal loop.
LRESULT CALLBACK BoxKeys(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* message = reinterpret_cast<const MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && message->message == WM_KEYDOWN && message->wParam == 'C' &&
      (GetKeyState(VK_CONTROL) & 0x8000)) {
    const std::wstring rule = L"---------------------------\r\n";
    CopyToClipboard(message->hwnd, rule + BoxTitle + L"\r\n" + rule + BoxText + L"\r\n" + rule + L"OK   \r\n" + rule);
    return 1;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void ShowError(HWND window, const std::wstring& text) {
  BoxTitle = ApplicationTitle();
  BoxText = text;
  const HHOOK hook = SetWindowsHookExW(WH_MSGFILTER, BoxKeys, nullptr, GetCurrentThreadId());
  MessageBoxW(window, BoxText.c_str(), BoxTitle.c_str(), MB_OK | MB_ICONSTOP);
  if (hook)
    UnhookWindowsHookEx(hook);
}

void Start(HWND window) {
  const std::wstring entry = WindowText(Edit);
  int count = 0;
  if (!ParseCount(entry, count)) {
    ShowError(window, L"'" + entry + L"' is not a valid integer value.");
    return;
  }
  // The whole table in one message: a line at a time costs Wine's EDIT many times more.
  std::wstring table;
  TBigDecimal product;
  for (int k = 1; k <= count && k <= 5000; ++k) {
    product.Multiply(static_cast<uint32_t>(k));
    if (k > 1)
      table += L"\r\n";
    table += std::to_wstring(k) + L"!=" + product.Text();
  }
  SetWindowTextW(Memo, table.c_str());
  const auto end = static_cast<WPARAM>(GetWindowTextLengthW(Memo));
  SendMessageW(Memo, EM_SETSEL, end, static_cast<LPARAM>(end));
  SendMessageW(Memo, EM_SCROLLCARET, 0, 0);
}

HWND AddControl(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle, int id,
                RECT place, HFONT font) {
  const HWND control = CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                                       place.right, place.bottom, parent,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

// A label is as large as its text in its font.
void AddLabel(HWND parent, const wchar_t* text, int left, int top) {
  const HDC dc = GetDC(parent);
  const HGDIOBJ old = SelectObject(dc, Fonts.Label);
  SIZE size{};
  GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
  SelectObject(dc, old);
  ReleaseDC(parent, dc);
  AddControl(parent, L"STATIC", text, SS_LEFT | SS_NOPREFIX, 0, -1, {left, top, size.cx, size.cy}, Fonts.Label);
}

void CreateControls(HWND window) {
  AddLabel(window, L"Факториал", 184, 16);
  AddLabel(window, L"Число", 8, 152);
  Edit = AddControl(window, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, EditId, {64, 152, 49, 21},
                    Fonts.Form);
  AddControl(window, L"BUTTON", L"Пуск", WS_TABSTOP | BS_PUSHBUTTON, 0, ButtonId, {8, 312, 105, 33}, Fonts.Form);
  Memo = AddControl(window, L"EDIT", L"Memo1", WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                    WS_EX_CLIENTEDGE, MemoId, {128, 40, 201, 313}, Fonts.Form);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_CREATE:
    CreateControls(window);
    return 0;
  case WM_COMMAND:
    if (LOWORD(wParam) == ButtonId && HIWORD(wParam) == BN_CLICKED)
      Start(window);
    return 0; // IDOK from Enter in the entry box runs nothing
  case WM_NEXTDLGCTL: // the multi-line EDIT asks for the next control on Tab
    SetFocus(GetNextDlgTabItem(window, GetFocus(), wParam != 0));
    return 0;
  case WM_ACTIVATE:
    if (LOWORD(wParam) == WA_INACTIVE) {
      SavedFocus = GetFocus();
    } else {
      SetFocus(SavedFocus && IsChild(window, SavedFocus) ? SavedFocus : Edit);
      return 0;
    }
    break;
  case WM_DESTROY:
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  Fonts = {MakeFont(-11), MakeFont(-16)};
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = ClassName;
  RegisterClassExW(&windowClass);

  // A single frame: caption, system menu, minimise and maximise, no sizing border.
  constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  RECT frame{0, 0, 342, 364};
  AdjustWindowRectEx(&frame, Style, FALSE, WS_EX_CONTROLPARENT);
  const HWND window =
      CreateWindowExW(WS_EX_CONTROLPARENT, ClassName, L"Факториал (рекурсия)", Style, 331, 171, frame.right - frame.left,
                      frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  if (!window)
    return 1;
  ShowWindow(window, show);
  UpdateWindow(window);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(window, &message))
      continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  DeleteObject(Fonts.Form);
  DeleteObject(Fonts.Label);
  return static_cast<int>(message.wParam);
}
