#include "TTestForm.h"
#include "Win32Private.h"
#include "Win32TestWindows.h"

#include "LinesOf.h"
#include "StartCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class TWin32Memo : public testing::Test {
protected:
    HWND Editor() const { return Form->Notes->Widget(); }
    TStrings& Lines() { return Form->Notes->Lines(); }

    std::pair<DWORD, DWORD> Selection() const
    {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(Editor(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }

    std::unique_ptr<TTestForm> Form = std::make_unique<TTestForm>();
};

} // namespace

// A table goes in with one WM_SETTEXT and no replace a line, and ends with the caret after
// its last character.
TEST_F(TWin32Memo, ATableGoesInAtOnceWithTheCaretAtItsEnd)
{
    const TMessageCounter counter(Editor(), {WM_SETTEXT, EM_REPLACESEL});
    RunStartCommand("25", Lines());
    EXPECT_EQ(counter.Count(WM_SETTEXT), 1);
    EXPECT_EQ(counter.Count(EM_REPLACESEL), 0);
    ASSERT_EQ(Lines().Count(), 25);
    EXPECT_EQ(Lines()[0], "1!=1");
    EXPECT_EQ(Lines()[24], "25!=15511210043330985984000000");
    const std::wstring text = WindowText(Editor());
    EXPECT_EQ(text.substr(0, 12), L"1!=1\r\n2!=2\r\n");
    EXPECT_EQ(Selection(), std::make_pair(static_cast<DWORD>(text.size()), static_cast<DWORD>(text.size())));
}

// Past the EDIT's default limit of 30,000 characters the table is whole.
TEST_F(TWin32Memo, HoldsMoreThanTheEditsDefaultLimit)
{
    RunStartCommand("300", Lines());
    ASSERT_EQ(Lines().Count(), 300);
    EXPECT_EQ(Lines()[299].substr(0, 8), "300!=306");
    EXPECT_GT(WindowText(Editor()).size(), 30000u);
}

// Without a window the lines are empty and refuse new ones.
TEST(TWin32MemoGone, ItsLinesAreEmptyAndRefuseNewOnes)
{
    TTestForm form;
    DestroyWindow(form.Widget());
    EXPECT_EQ(form.Notes->Widget(), nullptr);
    EXPECT_EQ(form.Notes->Lines().Count(), 0);
    EXPECT_THROW(form.Notes->Lines().Add("x"), std::logic_error);
}
