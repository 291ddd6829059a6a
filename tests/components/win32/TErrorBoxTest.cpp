// The error box's tests: the text it draws, and the box itself driven by real input.
#include "TErrorBox.h"

#include "ErrorBoxText.h"
#include "TableRow.h"
#include "Win32Input.h"
#include "Win32Private.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// A line drawn as the box draws it, in the message font.
struct TPicture {
    static constexpr int Height = 40;
    int Width = 0;
    // The width the text takes, as far as the font tells.
    int TextWidth = 0;
    std::vector<DWORD> Pixels;

    DWORD At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

TPicture Drawing(const std::wstring& text)
{
    TPicture picture;
    picture.Width = 700;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.Width;
    info.bmiHeader.biHeight = -TPicture::Height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    RECT bounds{0, 0, picture.Width, TPicture::Height};
    FillRect(dc, &bounds, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    GdiFlush();
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    picture.TextWidth = std::min<int>(size.cx, picture.Width);
    const auto* first = static_cast<const DWORD*>(bits);
    picture.Pixels.assign(first, first + picture.Width * TPicture::Height);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(font);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return picture;
}

bool Holds(const TPicture& picture, const TPicture& piece, int x)
{
    if (x + piece.TextWidth > picture.Width) return false;
    for (int y = 0; y < TPicture::Height; ++y)
        for (int column = 0; column < piece.TextWidth; ++column)
            if (picture.At(x + column, y) != piece.At(column, y)) return false;
    return true;
}

// Where the piece stands drawn as it is, at or right of from. Wine draws the controls as glyphs
// of their own widths, so the words after the part are looked for rather than measured.
std::optional<int> Find(const TPicture& picture, const TPicture& piece, int from)
{
    for (int x = from; x + piece.TextWidth <= picture.Width; ++x)
        if (Holds(picture, piece, x)) return x;
    return std::nullopt;
}

struct THostileCase : TTableRow {
    std::wstring text;
    TTextRange part;
};

class TErrorBoxKeepsTheSentence : public testing::TestWithParam<THostileCase> {};

TEST_P(TErrorBoxKeepsTheSentence, AsItStandsWhateverTheEntryHolds)
{
    const std::wstring& hostile = GetParam().text;
    const auto [start, length] = GetParam().part;
    const TPicture before = Drawing(hostile.substr(0, start));
    const TPicture after = Drawing(hostile.substr(start + length));
    // Drawn as it is, the entry turns the words after it: the check can tell.
    ASSERT_FALSE(Find(Drawing(hostile), after, before.TextWidth));
    const TPicture drawn = Drawing(ToWide(QuotesIsolated(ToUtf16(hostile), {GetParam().part})));
    EXPECT_TRUE(Holds(drawn, before, 0));
    EXPECT_TRUE(Find(drawn, after, before.TextWidth));
}

INSTANTIATE_TEST_SUITE_P(Entries, TErrorBoxKeepsTheSentence, testing::Values(
    THostileCase{{"Override"}, L"'\u202E3' is not a valid integer value.", {1, 2}},
    THostileCase{{"RightToLeftIsolate"}, L"'\u2067\u05D0' is not a valid integer value.", {1, 2}},
    THostileCase{{"RightToLeftEmbedding"}, L"'\u202B\u05D0' is not a valid integer value.", {1, 2}},
    THostileCase{{"OverrideAfterAStrayPopIsolate"}, L"'\u2069\u202E3' is not a valid integer value.", {1, 3}},
    THostileCase{{"OverrideAfterAStrayPopFormatting"}, L"'\u202C\u202E3' is not a valid integer value.", {1, 3}}),
    RowName);

const std::string Title = "TErrorBoxTest";
const std::wstring WideTitle = L"TErrorBoxTest";

// A top-level window with an entry and a button, as the program's form has them.
class TOwner {
public:
    static constexpr int Left = 331, Top = 171;

    TOwner()
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = L"TErrorBoxTestOwner";
        RegisterClassW(&windowClass);
        FWindow = CreateWindowExW(0, windowClass.lpszClassName, L"Owner", WS_OVERLAPPEDWINDOW, Left, Top, 358, 403,
                                  nullptr, nullptr, windowClass.hInstance, nullptr);
        CreateWindowExW(0, L"EDIT", L"x", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 8, 8, 120, 24, FWindow,
                        nullptr, windowClass.hInstance, nullptr);
        FButton = CreateWindowExW(0, L"BUTTON", L"Пуск", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 8, 40, 90, 28, FWindow,
                                  nullptr, windowClass.hInstance, nullptr);
        ShowWindow(FWindow, SW_SHOW);
        SetForegroundWindow(FWindow);
    }
    ~TOwner() { DestroyWindow(FWindow); }
    TOwner(const TOwner&) = delete;
    TOwner& operator=(const TOwner&) = delete;

    HWND Window() const { return FWindow; }
    HWND Button() const { return FButton; }
    // Active, and standing where it was made: under load Wine has been seen to report a new
    // window at the top left for a moment, until the window manager had placed its frame.
    bool IsUp() const
    {
        return PumpUntil([this] {
            RECT place{};
            GetWindowRect(FWindow, &place);
            return GetActiveWindow() == FWindow && place.left == Left && place.top == Top;
        });
    }

private:
    HWND FWindow = nullptr;
    HWND FButton = nullptr;
};

// Shows the box over owner, while another thread waits for it to be up and in front, looks at
// it and acts on it (through what is passed in), then sees it go. Whether it went.
bool ShowAndDismiss(HWND owner, const std::string& text, const std::vector<TArgumentSpan>& quoted,
                    const std::function<void(HWND box)>& act)
{
    bool dismissed = false;
    std::thread user([&] {
        HWND box = nullptr;
        if (!Eventually([&box] {
                box = FindWindowW(L"#32770", WideTitle.c_str());
                return box && GetForegroundWindow() == box;
            }))
            return;
        act(box);
        dismissed = Eventually([box] { return !IsWindow(box); });
        // A box that stays would hold the test for ever.
        if (!dismissed) PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    TErrorBox::Show(owner, Title, text, quoted);
    user.join();
    return dismissed;
}

TEST(TErrorBoxShown, IsAStandardDialogWithTheMessageTheStopIconAndOkOnly)
{
    TOwner owner;
    ASSERT_TRUE(owner.IsUp());
    // "&" shows as typed; the entry's override is drawn isolated, never handed on.
    const std::string text = "'&x\u202E' is not a valid integer value.";
    const std::wstring message = L"'&x\u202E' is not a valid integer value.";
    std::wstring boxClass, title, shown;
    LONG_PTR messageStyle = 0;
    std::vector<std::pair<int, LONG_PTR>> buttons;
    bool ownerTookInput = true, hasIcon = false, focusOnOk = false;
    std::optional<std::wstring> copied;
    RECT box{}, over{};
    const bool dismissed = ShowAndDismiss(owner.Window(), text, {{1, 5}}, [&](HWND dialog) {
        boxClass = ClassOf(dialog);
        title = WindowText(dialog);
        const HWND messageControl = GetDlgItem(dialog, TErrorBox::MessageId);
        shown = WindowText(messageControl);
        messageStyle = GetWindowLongPtrW(messageControl, GWL_STYLE);
        for (const HWND child : ChildrenOf(dialog)) {
            if (ClassOf(child) == L"Button")
                buttons.emplace_back(GetDlgCtrlID(child), GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK);
            if (ClassOf(child) == L"Static" && (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                hasIcon = SendMessageW(child, STM_GETICON, 0, 0) != 0;
        }
        focusOnOk = FocusOf(dialog) == GetDlgItem(dialog, IDOK);
        ownerTookInput = IsWindowEnabled(owner.Window());
        GetWindowRect(dialog, &box);
        GetWindowRect(owner.Window(), &over);
        EmptyTheClipboard();
        if (PressUntil([] { PressWith(VK_CONTROL, 'C'); }, ClipboardHoldsText)) copied = ClipboardText();
        Press(VK_RETURN);
    });
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(boxClass, L"#32770");
    EXPECT_EQ(title, WideTitle);
    EXPECT_EQ(shown, message);
    EXPECT_EQ(messageStyle & SS_NOPREFIX, SS_NOPREFIX);
    EXPECT_EQ(buttons, (std::vector<std::pair<int, LONG_PTR>>{{IDOK, BS_DEFPUSHBUTTON}}));
    EXPECT_TRUE(hasIcon);
    EXPECT_TRUE(focusOnOk);
    EXPECT_FALSE(ownerTookInput);
    // As Windows' own box copies it: CR LF, and three blanks after the button.
    EXPECT_EQ(copied, ToWide(RuledCopy(ToUtf16(WideTitle), ToUtf16(message), {u"\r\n", u"   "})));
    EXPECT_NEAR((box.left + box.right) / 2, (over.left + over.right) / 2, 1);
    EXPECT_NEAR((box.top + box.bottom) / 2, (over.top + over.bottom) / 2, 1);
}

TEST(TErrorBoxShown, CopiesOnceAnotherProgramLetsGoOfTheClipboard)
{
    TOwner owner;
    ASSERT_TRUE(owner.IsUp());
    bool held = true;
    std::optional<std::wstring> copied;
    const bool dismissed = ShowAndDismiss(owner.Window(), "'x' is not a valid integer value.", {{1, 1}}, [&](HWND) {
        EmptyTheClipboard();
        // Held by this thread, as a clipboard manager holds it for a moment, while the box
        // takes the key: on every attempt, so that a box that copies only into a free
        // clipboard never passes.
        const auto pressWhileHeld = [&held] {
            const bool open = OpenClipboard(nullptr) != FALSE;
            held = held && open;
            PressWith(VK_CONTROL, 'C');
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            if (open) CloseClipboard();
        };
        if (PressUntil(pressWhileHeld, ClipboardHoldsText)) copied = ClipboardText();
        Press(VK_RETURN);
    });
    EXPECT_TRUE(dismissed);
    ASSERT_TRUE(held);
    ASSERT_TRUE(copied.has_value());
    EXPECT_NE(copied->find(L"'x' is not a valid integer value."), std::wstring::npos);
}

TEST(TErrorBoxShown, AMessageOfOneLongWordWrapsWithinTheScreen)
{
    TOwner owner;
    ASSERT_TRUE(owner.IsUp());
    const std::string entry(30000, 'w');
    RECT box{}, work{}, message{}, client{};
    const std::string text = "'" + entry + "' is not a valid integer value.";
    const bool dismissed = ShowAndDismiss(owner.Window(), text, {{1, entry.size()}}, [&](HWND dialog) {
        GetWindowRect(dialog, &box);
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        GetClientRect(dialog, &client);
        GetWindowRect(GetDlgItem(dialog, TErrorBox::MessageId), &message);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&message), 2);
        Press(VK_ESCAPE);
    });
    EXPECT_TRUE(dismissed);
    EXPECT_GE(box.left, work.left);
    EXPECT_GE(box.top, work.top);
    EXPECT_LE(box.right, work.right);
    EXPECT_LE(box.bottom, work.bottom);
    EXPECT_LE(box.right - box.left, (work.right - work.left) * 2 / 3 + 1);
    EXPECT_GE(message.left, client.left);
    EXPECT_LE(message.right, client.right);
    EXPECT_LE(message.bottom, client.bottom);
    EXPECT_GT(message.bottom - message.top, 0);
}

// A message of more lines than the screen holds: the box stays on the screen and cuts the
// message at its foot, as Windows' own box does; Ctrl+C copies all of it.
TEST(TErrorBoxShown, AMessageTallerThanTheScreenIsCutButCopiedWhole)
{
    TOwner owner;
    ASSERT_TRUE(owner.IsUp());
    std::string text;
    for (int line = 1; line <= 400; ++line) text += "line " + std::to_string(line) + (line < 400 ? "\r\n" : "");
    RECT box{}, work{}, message{}, client{};
    std::optional<std::wstring> copied;
    const bool dismissed = ShowAndDismiss(owner.Window(), text, {}, [&](HWND dialog) {
        GetWindowRect(dialog, &box);
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        GetClientRect(dialog, &client);
        GetWindowRect(GetDlgItem(dialog, TErrorBox::MessageId), &message);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&message), 2);
        EmptyTheClipboard();
        if (PressUntil([] { PressWith(VK_CONTROL, 'C'); }, ClipboardHoldsText)) copied = ClipboardText();
        Press(VK_RETURN);
    });
    EXPECT_TRUE(dismissed);
    // Tall enough that the screen cannot hold it: the check can tell a cut from a fit.
    HDC dc = GetDC(nullptr);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    ReleaseDC(nullptr, dc);
    ASSERT_GT(400 * metrics.tmHeight, work.bottom - work.top);
    EXPECT_GE(box.top, work.top);
    EXPECT_LE(box.bottom, work.bottom);
    EXPECT_LE(message.bottom, client.bottom);
    ASSERT_TRUE(copied.has_value());
    EXPECT_NE(copied->find(ToWide(text)), std::wstring::npos) << "the copy holds the message whole";
}

// As when the program's window could not be made: the box alone, in the middle of the screen.
TEST(TErrorBoxShown, WithoutAnOwnerStandsInTheMiddleOfTheWorkArea)
{
    RECT box{}, work{};
    HWND owner = reinterpret_cast<HWND>(1);
    const bool dismissed = ShowAndDismiss(nullptr, "Out of memory.", {}, [&](HWND dialog) {
        owner = GetWindow(dialog, GW_OWNER);
        GetWindowRect(dialog, &box);
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        Press(VK_RETURN);
    });
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(owner, nullptr);
    EXPECT_NEAR((box.left + box.right) / 2, (work.left + work.right) / 2, 1);
    EXPECT_NEAR((box.top + box.bottom) / 2, (work.top + work.bottom) / 2, 1);
}

struct TDismissCase : TTableRow {
    std::function<void(HWND box)> dismiss;
};

class TErrorBoxDismissed : public testing::TestWithParam<TDismissCase> {};

TEST_P(TErrorBoxDismissed, GivesTheFocusBackToTheControlThatHadIt)
{
    TOwner owner;
    ASSERT_TRUE(owner.IsUp());
    SetFocus(owner.Button());
    EXPECT_TRUE(ShowAndDismiss(owner.Window(), "'x' is not a valid integer value.", {{1, 1}}, GetParam().dismiss));
    EXPECT_TRUE(IsWindowEnabled(owner.Window()));
    EXPECT_EQ(GetActiveWindow(), owner.Window());
    EXPECT_EQ(GetFocus(), owner.Button());
}

INSTANTIATE_TEST_SUITE_P(Inputs, TErrorBoxDismissed, testing::Values(
    TDismissCase{{"Enter"}, [](HWND) { Press(VK_RETURN); }},
    TDismissCase{{"Space"}, [](HWND) { Press(VK_SPACE); }},
    TDismissCase{{"Escape"}, [](HWND) { Press(VK_ESCAPE); }},
    TDismissCase{{"AltF4"}, [](HWND box) {
        PressUntil([] { PressWith(VK_MENU, VK_F4); }, [box] { return !IsWindow(box); });
    }},
    TDismissCase{{"ClickOnOk"}, [](HWND box) { Click(GetDlgItem(box, IDOK)); }},
    // What Wine sends when the window manager's close button is pressed.
    TDismissCase{{"CloseFromTheFrame"}, [](HWND box) { PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0); }}),
    RowName);

} // namespace
