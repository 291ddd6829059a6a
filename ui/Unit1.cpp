#include "Unit1.h"

#include "StartCommand.h"
#include "TableAnnouncement.h"
#include "TForm1Handlers.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner) : TForm(Owner)
{
    ReadForm("TForm1", {
        {Field("Label1", Label1), Field("Label2", Label2), Field("Edit1", Edit1), Field("Button1", Button1),
         Field("Memo1", Memo1)},
        TForm1Handlers(*this),
    });
}

void TForm1::Button1Click(TObject*)
{
    RunStartCommand(Edit1->Text(), Memo1->Lines());
    // A sighted user sees the table fill; a screen-reader user hears how much it holds.
    Announce(TableAnnouncement(Memo1->Lines().Count()));
}
