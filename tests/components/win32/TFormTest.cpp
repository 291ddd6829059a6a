#include "TTestForm.h"
#include "Win32Private.h"
#include "Win32TestWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class TWin32Form : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Form->Widget()); }

    HWND Window() const { return Form->Widget(); }

    std::unique_ptr<TTestForm> Form = std::make_unique<TTestForm>();
};

} // namespace

// The frame stands where the form puts it, around a client area of the form's size, fixed,
// with the caption buttons the form names.
TEST_F(TWin32Form, StandsWhereTheFormPutsItWithAFixedFrame)
{
    RECT frame{};
    RECT client{};
    GetWindowRect(Window(), &frame);
    GetClientRect(Window(), &client);
    EXPECT_EQ(frame.left, 40);
    EXPECT_EQ(frame.top, 30);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 200);
    EXPECT_TRUE(HasStyle(Window(), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
    EXPECT_FALSE(HasStyle(Window(), WS_THICKFRAME));
    EXPECT_FALSE(HasStyle(Window(), WS_MAXIMIZEBOX));
    EXPECT_EQ(Form->Caption(), "Проба <b>");
    EXPECT_EQ(WindowText(Window()), L"Проба <b>");
}

// Each control is the system's own control, in the place the form gives it.
TEST_F(TWin32Form, MakesEachControlAWindowOfTheSystemsClass)
{
    struct TCase {
        const TControl* Control;
        const wchar_t* ClassName;
        DWORD Style;
        RECT Place;
    };
    const TCase cases[] = {
        {Form->Entry, L"Edit", WS_TABSTOP | ES_AUTOHSCROLL, {10, 40, 70, 61}},
        {Form->Start, L"Button", WS_TABSTOP | BS_PUSHBUTTON, {10, 150, 90, 180}},
        {Form->Notes, L"Edit", WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, {100, 40, 250, 140}},
        {Form->EntryLabel, L"Static", SS_NOPREFIX, {80, 40, 0, 0}},
    };
    for (const TCase& c : cases) {
        HWND control = c.Control->Widget();
        wchar_t name[32] = {};
        GetClassNameW(control, name, 32);
        EXPECT_STREQ(name, c.ClassName);
        EXPECT_TRUE(HasStyle(control, c.Style)) << ToUtf8(name);
        EXPECT_EQ(GetParent(control), Window());
        const RECT place = ClientPlace(control);
        EXPECT_EQ(place.left, c.Place.left) << ToUtf8(name);
        EXPECT_EQ(place.top, c.Place.top) << ToUtf8(name);
        if (c.Place.right) {
            EXPECT_EQ(place.right, c.Place.right) << ToUtf8(name);
            EXPECT_EQ(place.bottom, c.Place.bottom) << ToUtf8(name);
        }
    }
    // The memo wraps: no scroll bars, no scrolling sideways.
    EXPECT_FALSE(HasStyle(Form->Notes->Widget(), WS_HSCROLL));
    EXPECT_FALSE(HasStyle(Form->Notes->Widget(), WS_VSCROLL));
    EXPECT_FALSE(HasStyle(Form->Notes->Widget(), ES_AUTOHSCROLL));
    EXPECT_EQ(GetWindowLongPtrW(Form->Start->Widget(), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
}

// The label goes just before its control in the z-order: MSAA names the control by it.
TEST_F(TWin32Form, ALabelStandsJustBeforeItsControl)
{
    EXPECT_EQ(GetWindow(Form->Entry->Widget(), GW_HWNDPREV), Form->EntryLabel->Widget());
}

// Leaving the window and coming back gives the focus back to the control that had it.
TEST_F(TWin32Form, GivesTheFocusBackWhenItIsActiveAgain)
{
    ASSERT_TRUE(ShowActive(Window()));
    SetFocus(Form->Notes->Widget());
    SendMessageW(Window(), WM_ACTIVATE, WA_INACTIVE, 0);
    SetFocus(nullptr);
    SendMessageW(Window(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetFocus(), Form->Notes->Widget());
}

// Maximised, the window grows and the controls keep their places from the client's corner.
TEST_F(TWin32Form, MaximisedTheControlsKeepTheirPlaces)
{
    ASSERT_TRUE(ShowActive(Window()));
    const RECT before = ClientPlace(Form->Notes->Widget());
    ShowWindow(Window(), SW_MAXIMIZE);
    EXPECT_TRUE(DeliverUntil([this] {
        RECT client{};
        GetClientRect(Window(), &client);
        return client.right > 300;
    }));
    const RECT after = ClientPlace(Form->Notes->Widget());
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.bottom, before.bottom);
}

// The system's button face, as GetSysColor gives it, fills the window behind its labels.
TEST_F(TWin32Form, PaintsWithTheSystemsButtonFace)
{
    HDC dc = GetDC(Window());
    const LRESULT brush = SendMessageW(Window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                       reinterpret_cast<LPARAM>(Form->EntryLabel->Widget()));
    const COLORREF background = GetBkColor(dc);
    ReleaseDC(Window(), dc);
    EXPECT_NE(brush, 0);
    EXPECT_EQ(background, GetSysColor(COLOR_BTNFACE));
}

// Each control has the font the form gives it: the heading its own, the rest the form's.
TEST_F(TWin32Form, GivesEachControlItsFont)
{
    auto heightOf = [](const TControl* control) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(control->Widget(), WM_GETFONT, 0, 0)), sizeof font, &font);
        return font;
    };
    EXPECT_EQ(heightOf(Form->Heading).lfHeight, Scaled(-16, WindowDpi(Window())));
    EXPECT_EQ(heightOf(Form->Heading).lfWeight, FW_BOLD);
    EXPECT_EQ(heightOf(Form->Entry).lfHeight, Scaled(-11, WindowDpi(Window())));
    EXPECT_STREQ(heightOf(Form->Entry).lfFaceName, L"MS Sans Serif");
    EXPECT_EQ(SendMessageW(Form->Entry->Widget(), WM_GETFONT, 0, 0), SendMessageW(Window(), WM_GETFONT, 0, 0));
}

// A change of density lays the window out again: the frame where the system suggests, each
// control in its place and with its font at the new density. Wine has one density, so the
// places and fonts are first put wrong, and the change must put them right.
TEST_F(TWin32Form, ADensityChangeLaysTheWindowOutAgain)
{
    ASSERT_TRUE(ShowActive(Window()));
    const TControl* controls[] = {Form->Heading, Form->EntryLabel, Form->Entry, Form->Notes, Form->Start};
    std::vector<RECT> places;
    for (const TControl* control : controls) {
        places.push_back(ClientPlace(control->Widget()));
        SetWindowPos(control->Widget(), nullptr, 1, 1, 3, 3, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SendMessageW(Form->Heading->Widget(), WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FONT)), FALSE);
    RECT frame{};
    GetWindowRect(Window(), &frame);
    RECT suggested = frame;
    OffsetRect(&suggested, 20, 10);
    const UINT dpi = WindowDpi(Window());
    SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_TRUE(DeliverUntil([this, &suggested] {
        RECT now{};
        GetWindowRect(Window(), &now);
        return EqualRect(&now, &suggested) != FALSE;
    })) << "the frame is not where the system suggested";
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        const RECT place = ClientPlace(controls[i]->Widget());
        EXPECT_TRUE(EqualRect(&place, &places[i])) << controls[i]->Name();
    }
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(Form->Heading->Widget(), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, Scaled(-16, dpi));
    EXPECT_EQ(font.lfWeight, FW_BOLD);
}

// The layout is made at 96 dpi and scaled to the window's density.
TEST(Win32Scaling, ScalesFrom96Dpi)
{
    struct TCase {
        int Value;
        UINT Dpi;
        int Scaled;
    };
    const TCase cases[] = {{331, 96, 331}, {331, 144, 497}, {-11, 120, -14}, {364, 192, 728}, {0, 144, 0}};
    for (const TCase& c : cases) EXPECT_EQ(Scaled(c.Value, c.Dpi), c.Scaled) << c.Value << " at " << c.Dpi;
}
