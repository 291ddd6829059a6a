#include "TCheckBoxForm.h"
#include "Win32TestWindows.h"

#include <gtest/gtest.h>

// The system's own check box, ticked by itself on a click, and just after its label in the
// z-order, where MSAA looks for its name.
TEST(TWin32CheckBox, IsAnAutomaticCheckBoxNamedByItsLabel)
{
    TCheckBoxForm form(nullptr);
    HWND box = form.Exact->Widget();
    EXPECT_TRUE(HasStyle(box, BS_AUTOCHECKBOX | WS_TABSTOP));
    EXPECT_EQ(GetWindow(box, GW_HWNDPREV), form.BoxLabel->Widget());
}
