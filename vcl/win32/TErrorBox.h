#pragma once

#include "TArgumentSpan.h"

#include <string>
#include <vector>

struct HWND__;

// The modal error box: the stop icon, the message, OK only, titled by the application. Ctrl+C
// copies its title and text as Windows' own message box does. The ranges of the text that
// came from outside are drawn isolated from the sentence around them.
class TErrorBox {
public:
    // Runs the box modal to owner (null for none) until it is dismissed; the focus then goes
    // back to the control that had it. quoted: byte ranges of text, each within it.
    static void Show(HWND__* owner, const std::string& title, const std::string& text,
                     const std::vector<TArgumentSpan>& quoted);
    // The box as Ctrl+C copies it.
    static std::wstring ClipboardText(const std::wstring& title, const std::wstring& text);
};
