#include "FormLoading.h"
#include "TCheckBox.h"
#include "TCheckBoxFormBindings.h"
#include "Win32TestWindows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TCheckBoxForm : public TForm {
public:
    explicit TCheckBoxForm(TComponent* owner) : TForm(owner)
    {
        LoadForm(*this, "TCheckBoxForm", TCheckBoxFormBindings(*this));
    }

    TEdit* Entry = nullptr;
    TLabel* BoxLabel = nullptr;
    TCheckBox* Exact = nullptr;
    std::vector<bool> Seen;

    void ExactClick(TObject* sender)
    {
        EXPECT_EQ(sender, Exact);
        Seen.push_back(Exact->Checked());
    }
};

} // namespace

// A click or Space ticks or clears it and runs OnClick after the change; the program's own
// change runs nothing.
TEST(TWin32CheckBox, TheUsersChangeRunsOnClickAndTheProgramsDoesNot)
{
    TCheckBoxForm form(nullptr);
    HWND box = form.Exact->Widget();
    EXPECT_TRUE(HasStyle(box, BS_AUTOCHECKBOX | WS_TABSTOP));
    EXPECT_TRUE(form.Exact->Checked());
    form.Exact->SetChecked(false);
    EXPECT_FALSE(form.Exact->Checked());
    EXPECT_TRUE(form.Seen.empty());
    SendMessageW(box, BM_CLICK, 0, 0);
    ASSERT_TRUE(ShowActive(form.Widget()));
    SetFocus(box);
    PressKey(VK_SPACE);
    EXPECT_EQ(form.Seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(GetWindow(box, GW_HWNDPREV), form.BoxLabel->Widget());
}
