/*
 * Gives one label several captions in turn and checks its window against the text measured through
 * GDI, so no pixel sizes are fixed here.
 */
#include "TTestForm.h"
#include "Win32TestWindows.h"

#include <gtest/gtest.h>

// A label takes the size its text takes in its font, whatever the form says, and shows an "&"
// as typed.
TEST(TWin32Label, SizesItselfToItsText)
{
    TTestForm form;
    HWND label = form.EntryLabel->Widget();
    const std::string captions[] = {"Число", "Число и ещё слова", "A&B", ""};
    for (const std::string& caption : captions) {
        form.EntryLabel->SetCaption(caption);
        RECT place = ClientPlace(label);
        HDC dc = GetDC(label);
        // A fresh DC has the system font selected; without the label's own font the measurements
        // would not match.
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
        SIZE size{};
        const std::wstring text = WindowText(label);
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        ReleaseDC(label, dc);
        EXPECT_EQ(place.left, 80) << caption;
        EXPECT_EQ(place.right - place.left, size.cx) << caption;
        // The empty caption has width 0 yet must keep one line's height.
        EXPECT_EQ(place.bottom - place.top, metrics.tmHeight) << caption;
        EXPECT_EQ(form.EntryLabel->Caption(), caption);
    }
}
