#pragma once

#include "NativeWidget.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TControl;
class TForm;

// What the controls' contract tests do as a user does, and what they read back, on the
// platform they run on; each platform's test program defines it (QtDriver.cpp,
// win32/Win32Driver.cpp), so that one test body serves both.
class TDriver {
public:
    enum class TKey { Tab, Space, Return, Escape, Backspace };

    // The platform's own line break inside a text area's text.
    static const std::string_view LineBreak;
    // Whether Tab into a text area selects its text (an entry box's it selects on both).
    static const bool TabSelectsTextAreas;
    // Whether a push button paints its face and caption in the colours it is named: Win32's
    // BUTTON draws both itself in the system's colours.
    static const bool ButtonsPaintNamedColours;
    // The ruled copy of the error box: its line break, and the button's line.
    static const std::string_view BoxLineBreak;
    static const std::string_view BoxButtonLine;

    // Shows the form and makes it the active window, as a user's click on it would.
    [[nodiscard]] static bool ShowActive(TForm& form);
    // Waits a while for the form to be the active window again, as after a box it owned.
    [[nodiscard]] static bool BecomesActive(TForm& form);
    static bool IsShown(const TForm& form);
    static void Focus(const TControl& control);
    static TNativeWidget* Focused();
    // A key pressed and let go, or characters typed, on the control that has the focus.
    static void Press(TKey key);
    static void Type(std::string_view text);
    // A click with the left button near the control's left edge, half way down.
    static void Click(const TControl& control);

    // The text the widget holds, as UTF-8, line breaks as the platform keeps them; and the
    // part of it that is selected.
    static std::string ShownText(const TControl& control);
    static std::string SelectedText(const TControl& control);

    // The control as it shows on the screen, one 0xRRGGBB a pixel, row by row.
    struct TPicture {
        int Width = 0;
        int Height = 0;
        std::vector<std::uint32_t> Pixels;
    };
    static TPicture Picture(const TControl& control);

    // The application's error box for the error, as it comes up: the title, the message it
    // shows and what Ctrl+C copies from it; then Enter closes it.
    struct TBoxSeen {
        std::string Title;
        std::string Shown;
        std::string Copied;
    };
    static TBoxSeen ShowErrorBox(const std::exception& error);

    // While it lives, the process has only so many bytes of address space more than it has
    // now. Possible() says whether this build can set such a limit.
    class TMemoryLimit {
    public:
        explicit TMemoryLimit(std::int64_t moreBytes);
        ~TMemoryLimit();
        TMemoryLimit(const TMemoryLimit&) = delete;
        TMemoryLimit& operator=(const TMemoryLimit&) = delete;
        static bool Possible();

    private:
        // What holds the limit, released in the platform's way.
        std::shared_ptr<void> FHeld;
    };
};
