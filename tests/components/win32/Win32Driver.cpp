// The contract tests' driver on Win32: the keyboard's and the mouse's messages through the
// event loop's delivery, the windows read back, the error box acted on from another thread
// with real input while its modal loop runs.
#include "TDriver.h"

#include "TApplication.h"
#include "TControl.h"
#include "TErrorBox.h"
#include "TForm.h"

#include "Win32Input.h"
#include "Win32TestWindows.h"

#include <thread>

const std::string_view TDriver::LineBreak = "\r\n";
const bool TDriver::ButtonsPaintNamedColours = false;
const bool TDriver::TabSelectsTextAreas = true;
const std::string_view TDriver::BoxLineBreak = "\r\n";
const std::string_view TDriver::BoxButtonLine = "OK   ";

bool TDriver::ShowActive(TForm& form)
{
    return ::ShowActive(form.Widget());
}

bool TDriver::BecomesActive(TForm& form)
{
    return DeliverUntil([&form] { return GetActiveWindow() == form.Widget(); });
}

bool TDriver::IsShown(const TForm& form)
{
    return IsWindowVisible(form.Widget()) != FALSE;
}

void TDriver::Focus(const TControl& control)
{
    SetFocus(control.Widget());
    DeliverQueued();
}

HWND TDriver::Focused()
{
    return GetFocus();
}

void TDriver::Press(TKey key)
{
    switch (key) {
    case TKey::Tab: PressKey(VK_TAB); break;
    case TKey::Space: PressKey(VK_SPACE); break;
    case TKey::Return: PressKey(VK_RETURN); break;
    case TKey::Escape: PressKey(VK_ESCAPE); break;
    case TKey::Backspace: PressKey(VK_BACK); break;
    }
}

void TDriver::Type(std::string_view text)
{
    TypeText(ToWide(text));
}

void TDriver::Click(const TControl& control)
{
    HWND widget = control.Widget();
    RECT client{};
    GetClientRect(widget, &client);
    const LPARAM at = MAKELPARAM(8, client.bottom / 2);
    PostMessageW(widget, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(widget, WM_LBUTTONUP, 0, at);
    DeliverQueued();
}

std::string TDriver::ShownText(const TControl& control)
{
    return ToUtf8(WindowText(control.Widget()));
}

std::string TDriver::SelectedText(const TControl& control)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(control.Widget(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return ToUtf8(WindowText(control.Widget()).substr(start, end - start));
}

TDriver::TPicture TDriver::Picture(const TControl& control)
{
    HWND widget = control.Widget();
    RedrawWindow(GetAncestor(widget, GA_ROOT), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    DeliverQueued();
    RECT client{};
    GetClientRect(widget, &client);
    TPicture picture{client.right, client.bottom, {}};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.Width;
    info.bmiHeader.biHeight = -picture.Height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HDC screen = GetDC(widget);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.Width, picture.Height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    picture.Pixels.assign(pixels, pixels + picture.Width * picture.Height);
    for (std::uint32_t& pixel : picture.Pixels) pixel &= 0xFFFFFFu;
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(widget, screen);
    return picture;
}

TDriver::TBoxSeen TDriver::ShowErrorBox(const std::exception& error)
{
    TBoxSeen seen;
    const std::wstring title = ToWide(Application->Title());
    std::thread user([&seen, &title] {
        HWND box = nullptr;
        if (!Eventually([&box, &title] {
                box = FindWindowW(L"#32770", title.c_str());
                return box && GetForegroundWindow() == box;
            }))
            return;
        seen.Title = ToUtf8(WindowText(box));
        seen.Shown = ToUtf8(WindowText(GetDlgItem(box, TErrorBox::MessageId)));
        EmptyTheClipboard();
        if (PressUntil([] { PressWith(VK_CONTROL, 'C'); }, ClipboardHoldsText))
            seen.Copied = ToUtf8(ClipboardText().value_or(L""));
        ::Press(VK_RETURN);
        // A box that stays would hold the test for ever.
        if (!Eventually([box] { return !IsWindow(box); })) PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    Application->ShowException(error);
    user.join();
    return seen;
}

namespace {

// Takes the address space that is free, in blocks as large as it gives, then hands back
// blocks of the smallest sizes up to the bytes asked for: what is left free is scattered, no
// block of it larger than those bytes.
std::vector<void*> ReserveAllBut(std::int64_t moreBytes)
{
    std::vector<void*> held;
    std::vector<std::size_t> sizes;
    for (std::size_t size = std::size_t{1} << 30; size >= (64u << 10);) {
        if (void* block = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS)) {
            held.push_back(block);
            sizes.push_back(size);
        } else {
            size /= 2;
        }
    }
    std::int64_t freed = 0;
    while (!held.empty() && freed + static_cast<std::int64_t>(sizes.back()) <= moreBytes) {
        VirtualFree(held.back(), 0, MEM_RELEASE);
        freed += static_cast<std::int64_t>(sizes.back());
        held.pop_back();
        sizes.pop_back();
    }
    return held;
}

} // namespace

TDriver::TMemoryLimit::TMemoryLimit(std::int64_t moreBytes)
    : FHeld(new std::vector<void*>(ReserveAllBut(moreBytes)), [](void* held) {
          auto* blocks = static_cast<std::vector<void*>*>(held);
          for (void* block : *blocks) VirtualFree(block, 0, MEM_RELEASE);
          delete blocks;
      })
{
}

TDriver::TMemoryLimit::~TMemoryLimit() = default;

// Wine has been seen to end a 64-bit process that reserved most of its 128 TB: there, only
// the 32-bit program's few gigabytes are taken.
bool TDriver::TMemoryLimit::Possible()
{
    return sizeof(void*) == 4;
}
