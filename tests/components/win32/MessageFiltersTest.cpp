// Filters in front of a real window's procedure: a STATIC, which answers WM_GETDLGCODE with
// DLGC_STATIC and keeps its text.
#include "Win32Private.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr UINT Probe = WM_APP + 7;

class TFilteredWindow : public testing::Test {
protected:
    void TearDown() override
    {
        if (FWindow) DestroyWindow(FWindow);
    }

    // Each filter notes its name, and answers Probe when it is the one that takes it.
    TFilterId Add(std::string name, bool takesProbe)
    {
        return FilterMessages(FWindow, [this, name, takesProbe](UINT message, WPARAM, LPARAM, LRESULT& result) {
            if (message != Probe) return false;
            FSeen.push_back(name);
            result = static_cast<LRESULT>(name.size());
            return takesProbe;
        });
    }

    HWND FWindow = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    std::vector<std::string> FSeen;
};

TEST_F(TFilteredWindow, TheLastAddedSeesAMessageFirstAndTheWindowLast)
{
    ASSERT_NE(FWindow, nullptr);
    Add("first", false);
    Add("second!", false);
    EXPECT_EQ(SendMessageW(FWindow, Probe, 0, 0), 0);
    EXPECT_EQ(FSeen, (std::vector<std::string>{"second!", "first"}));
    FSeen.clear();
    Add("third", true);
    EXPECT_EQ(SendMessageW(FWindow, Probe, 0, 0), 5);
    EXPECT_EQ(FSeen, std::vector<std::string>{"third"});
    // The window's own procedure still answers what no filter takes.
    EXPECT_EQ(SendMessageW(FWindow, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

TEST_F(TFilteredWindow, AStoppedFilterSeesNothingMore)
{
    const TFilterId stopped = Add("stopped", true);
    Add("kept", false);
    StopFiltering(FWindow, stopped);
    EXPECT_EQ(SendMessageW(FWindow, Probe, 0, 0), 0);
    EXPECT_EQ(FSeen, std::vector<std::string>{"kept"});
}

// A filter that changes the window's answer asks for it first.
TEST_F(TFilteredWindow, TheDefaultAnswerIsThatOfWhatComesAfterTheFilter)
{
    Add("after", true);
    FilterMessages(FWindow, [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        if (message == Probe) {
            result = DefaultAnswer(FWindow, message, wParam, lParam) * 10;
            return true;
        }
        if (message != WM_GETDLGCODE) return false;
        result = DefaultAnswer(FWindow, message, wParam, lParam) | DLGC_WANTCHARS;
        return true;
    });
    EXPECT_EQ(SendMessageW(FWindow, Probe, 0, 0), 50);
    EXPECT_EQ(SendMessageW(FWindow, WM_GETDLGCODE, 0, 0), DLGC_STATIC | DLGC_WANTCHARS);
}

TEST_F(TFilteredWindow, WhatAFilterThrowsStaysInItAndTheMessageGoesOn)
{
    Add("after", false);
    FilterMessages(FWindow, [](UINT message, WPARAM, LPARAM, LRESULT&) -> bool {
        if (message == Probe) throw std::runtime_error("filter failed");
        return false;
    });
    EXPECT_EQ(SendMessageW(FWindow, Probe, 0, 0), 0);
    EXPECT_EQ(FSeen, std::vector<std::string>{"after"});
}

// Its filters go with the window, and a window made later under the same handle has none.
TEST_F(TFilteredWindow, AWindowsEndEndsItsFilters)
{
    bool ended = false;
    FilterMessages(FWindow, [&ended](UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message == WM_NCDESTROY) ended = true;
        return false;
    });
    Add("gone", true);
    DestroyWindow(FWindow);
    EXPECT_TRUE(ended);
    EXPECT_EQ(SendMessageW(FWindow, Probe, 0, 0), 0);
    FWindow = nullptr;
    EXPECT_TRUE(FSeen.empty());
}

} // namespace
