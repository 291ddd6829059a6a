#include "Win32Private.h"

#include <cstring>

namespace {

bool OpenTheClipboard(HWND owner)
{
    constexpr int Attempts = 20;
    constexpr DWORD Pause = 10; // milliseconds: at most a fifth of a second in all
    for (int attempt = 1; attempt < Attempts; ++attempt) {
        if (OpenClipboard(owner)) return true;
        Sleep(Pause);
    }
    return OpenClipboard(owner) != FALSE;
}

} // namespace

bool PutOnClipboard(HWND owner, const std::wstring& text)
{
    if (!OpenTheClipboard(owner)) return false;
    bool done = false;
    if (EmptyClipboard()) {
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
            if (void* target = GlobalLock(memory)) {
                std::memcpy(target, text.c_str(), bytes);
                GlobalUnlock(memory);
                done = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
            }
            // The clipboard owns the memory only once it has taken it.
            if (!done) GlobalFree(memory);
        }
    }
    CloseClipboard();
    return done;
}
