#include "Unit1.h"

#include "FormLoading.h"
#include "StartCommand.h"
#include "TForm1Bindings.h"
#include "TableAnnouncement.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner) : TForm(Owner)
{
    LoadForm(*this, "TForm1", TForm1Bindings(*this));
}

void TForm1::Button1Click(TObject*)
{
    RunStartCommand(Edit1->Text(), Memo1->Lines());
    // A sighted user sees the table fill; a screen-reader user hears how much it holds.
    Announce(TableAnnouncement(Memo1->Lines().Count()));
}
