#pragma once

#include "TArgumentSpan.h"

#include <string>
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
    static constexpr int MessageId = 65535;

    // Runs the box modal to owner (null for none) until it is dismissed; the focus then goes
    // back to the control that had it. quoted: byte ranges of text, each within it.
    static void Show(HWND__* owner, const std::string& title, const std::string& text,
                     const std::vector<TArgumentSpan>& quoted);
    // The box as Ctrl+C copies it.
    static std::wstring ClipboardText(const std::wstring& title, const std::wstring& text);
};
