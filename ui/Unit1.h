#pragma once

#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TMemo.h"

// The program's one window: the number's entry box, the Start button and the table.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* Owner);

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TEdit* Edit1 = nullptr;
    TButton* Button1 = nullptr;
    TMemo* Memo1 = nullptr;

    void Button1Click(TObject* Sender);
};

extern TForm1* Form1;
