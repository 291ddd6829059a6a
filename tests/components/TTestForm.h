#pragma once

#include "FormLoading.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TMemo.h"

// The tests' form, read from TestForm.form: a heading, the entry box with its label, the text
// area and the button, whose handler counts the clicks. Without the handler the form names
// one the class does not publish.
class TTestForm : public TForm {
public:
    explicit TTestForm(TComponent* owner = nullptr, bool withHandler = true) : TForm(owner)
    {
        TFormBindings bindings{{Field("Heading", Heading), Field("EntryLabel", EntryLabel), Field("Entry", Entry),
                                Field("Notes", Notes), Field("Start", Start)},
                               {}};
        if (withHandler) bindings.Handlers.push_back({"ButtonClick", [this](TObject*) { ++Clicks; }});
        LoadForm(*this, "TTestForm", bindings);
    }

    TLabel* Heading = nullptr;
    TLabel* EntryLabel = nullptr;
    TEdit* Entry = nullptr;
    TMemo* Notes = nullptr;
    TButton* Start = nullptr;
    int Clicks = 0;
};
