#pragma once

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Shows a window and waits until it is active: under Xvfb a window gets the keyboard only then.
// Use it as ASSERT_TRUE(ShowActive(window)), so that a test stops at a window that never came up.
[[nodiscard]] inline testing::AssertionResult ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    if (QTest::qWaitForWindowActive(&window)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the window did not become active";
}
