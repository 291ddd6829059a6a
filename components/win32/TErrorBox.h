#pragma once

#include "TArgumentSpan.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct HWND__;

// The modal error box: the stop icon, the message, OK only, titled by the application; a
// standard dialog (#32770) laid out as Windows' own message box, its text the STATIC 65535 and
// OK the button IDOK. Ctrl+C copies it as Windows' own message box does. The ranges of the text
// that came from outside are drawn isolated from the sentence around them; the STATIC's text
// and the copy hold the message as it is. A message taller than the screen is cut at the foot
// of the box, as Windows' own box does; the copy holds it whole.
class TErrorBox {
public:
    // UTF-16 [first, first + second) of a text.
    using TRange = std::pair<std::size_t, std::size_t>;

    static constexpr int MessageId = 65535;

    // Runs the box modal to owner (null for none) until it is dismissed; the focus then goes
    // back to the control that had it. quoted: byte ranges of text, each within it.
    static void Show(HWND__* owner, const std::string& title, const std::string& text,
                     const std::vector<TArgumentSpan>& quoted);
    // The box as Ctrl+C copies it.
    static std::wstring ClipboardText(const std::wstring& title, const std::wstring& text);
    // The text as the box draws it: each range (clamped to the text; ranges do not overlap)
    // in an isolate of its own per paragraph, with whatever it opens closed inside it and the
    // closers it has not opened left out, so that it can reorder nothing but itself. A text
    // with nothing right to left and no directional control in it is drawn as it is.
    static std::wstring DrawnText(const std::wstring& text, const std::vector<TRange>& ranges);
    // The byte ranges of a UTF-8 text as UTF-16 ranges of the same text, clamped to it.
    static std::vector<TRange> Utf16Ranges(const std::string& text, const std::vector<TArgumentSpan>& quoted);
};
