// A control's window at the Win32 boundary: one that cannot be made is an error that says so,
// never a control without its window.
#include "Exception.h"
#include "ExceptionMessage.h"
#include "TControl.h"
#include "TForm.h"
#include "Win32Private.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A control whose window class nobody registered.
class TUnmakeable : public TControl {
public:
    explicit TUnmakeable(TComponent* owner) : TControl(owner, CreateControlWindow(owner, L"TNoSuchClass", 0)) {}
};

class TFormWithAnUnmakeableControl : public TForm {
public:
    explicit TFormWithAnUnmakeableControl(TComponent* owner) : TForm(owner)
    {
        InsertComponent(std::make_unique<TUnmakeable>(this));
    }
};

TEST(TWin32ControlWindows, AControlWhoseWindowCannotBeMadeSaysSo)
{
    const std::string message = MessageOf<Exception>([] { TUnmakeable control(nullptr); });
    EXPECT_NE(message.find("A control's window (TNoSuchClass) could not be made (Windows error "), std::string::npos)
        << message;
}

// So a form without its controls never runs: CreateForm gets the exception.
TEST(TWin32ControlWindows, AFormWhoseControlCannotBeMadeIsNoForm)
{
    const std::string message = MessageOf<Exception>([] { TFormWithAnUnmakeableControl form(nullptr); });
    EXPECT_NE(message.find("could not be made"), std::string::npos) << message;
}

} // namespace
