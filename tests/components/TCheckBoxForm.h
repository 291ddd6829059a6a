#pragma once

#include "FormLoading.h"
#include "TCheckBox.h"
#include "TCheckBoxFormBindings.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"

#include <gtest/gtest.h>

#include <vector>

// A form that only the check box's tests use, its fields and handler bound by formc; the
// handler notes the box's state at each click.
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
