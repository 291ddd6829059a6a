#include "TAnnouncement.h"
#include "TTestForm.h"
#include "Win32TestWindows.h"

#include "Win32Private.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

HWND LastChild(HWND window)
{
    HWND last = nullptr;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) last = child;
    return last;
}

} // namespace

// What a screen reader reads the announcement from: a status text of the window that shows
// nothing, yet is not hidden, after every control so that it names none, with no mnemonic, and
// the same one for every announcement, renamed by each. It goes with the announcement.
TEST(TWin32Announcement, IsOneVisibleStatusTextOfNoSizeAfterEveryControl)
{
    TTestForm form;
    HWND window = form.Widget();
    ASSERT_TRUE(ShowActive(window));
    std::optional<TAnnouncement> announcement(window);
    HWND region = announcement->Region();
    ASSERT_TRUE(region);
    for (const char* text : {"Таблица: 2 строки", "Таблица: 2 строки", "Таблица пуста"}) {
        announcement->Announce(text);
        EXPECT_EQ(announcement->Region(), region);
        EXPECT_EQ(WindowText(region), ToWide(text));
        EXPECT_EQ(announcement->Text(), text);
    }
    wchar_t name[32] = {};
    GetClassNameW(region, name, 32);
    EXPECT_STREQ(name, L"Static");
    EXPECT_EQ(GetParent(region), window);
    EXPECT_TRUE(IsWindowVisible(region));
    EXPECT_TRUE(HasStyle(region, SS_NOPREFIX));
    RECT place{};
    GetWindowRect(region, &place);
    EXPECT_TRUE(IsRectEmpty(&place));
    EXPECT_EQ(LastChild(window), region);
    EXPECT_EQ(GetWindow(form.Entry->Widget(), GW_HWNDPREV), form.EntryLabel->Widget());

    announcement.reset();
    EXPECT_FALSE(IsWindow(region));
    EXPECT_TRUE(IsWindow(window));
}
