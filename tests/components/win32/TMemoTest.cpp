#include "TTestForm.h"
#include "Win32Private.h"
#include "Win32TestWindows.h"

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

    std::vector<std::string> AllLines()
    {
        std::vector<std::string> lines;
        for (int i = 0; i < Lines().Count(); ++i) lines.push_back(Lines()[i]);
        return lines;
    }

    std::pair<DWORD, DWORD> Selection() const
    {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(Editor(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }

    std::unique_ptr<TTestForm> Form = std::make_unique<TTestForm>();
};

using TLinesCase = std::vector<std::string>;

} // namespace

// The form's lines are the EDIT's text, CR LF between them.
TEST_F(TWin32Memo, StartsWithTheFormsLines)
{
    EXPECT_EQ(WindowText(Editor()), L"Notes\r\nsecond");
    EXPECT_EQ(AllLines(), (TLinesCase{"Notes", "second"}));
}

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

// Clear, Add, Count and the lines read back, outside an update and in one.
TEST_F(TWin32Memo, ClearAddAndCountAreWhatTheEditShows)
{
    struct TCase {
        bool InUpdate;
        TLinesCase Added;
        std::wstring Text;
    };
    const TCase cases[] = {
        {false, {}, L""},
        {false, {"a", "б"}, L"a\r\nб"},
        {true, {"a", "б"}, L"a\r\nб"},
        {false, {""}, L""},
        {true, {"", ""}, L"\r\n"},
        {false, {"one\ntwo", "three\r\nfour\rfive"}, L"one\r\ntwo\r\nthree\r\nfour\r\nfive"},
    };
    for (const TCase& c : cases) {
        {
            std::optional<TUpdateScope> update;
            if (c.InUpdate) update.emplace(Lines());
            Lines().Clear();
            for (const std::string& line : c.Added) Lines().Add(line);
        }
        EXPECT_EQ(WindowText(Editor()), c.Text);
        TLinesCase expected;
        for (const std::string& line : c.Added) {
            std::string split = line;
            std::size_t at = 0;
            while ((at = split.find_first_of("\r\n")) != std::string::npos) {
                expected.push_back(split.substr(0, at));
                split.erase(0, at + (split.compare(at, 2, "\r\n") == 0 ? 2 : 1));
            }
            expected.push_back(split);
        }
        EXPECT_EQ(AllLines(), expected) << ToUtf8(c.Text);
    }
    EXPECT_THROW(Lines()[99], std::out_of_range);
}

// What the user types shows in the lines, Enter breaking the line; the next press discards it.
TEST_F(TWin32Memo, TypedTextShowsInTheLines)
{
    ASSERT_TRUE(ShowActive(Form->Widget()));
    SetFocus(Editor());
    SendMessageW(Editor(), EM_SETSEL, 0, -1);
    TypeText(L"ab\rвг");
    EXPECT_EQ(AllLines(), (TLinesCase{"ab", "вг"}));
    RunStartCommand("2", Lines());
    EXPECT_EQ(AllLines(), (TLinesCase{"1!=1", "2!=2"}));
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
