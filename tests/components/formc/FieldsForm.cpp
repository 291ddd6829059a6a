// A form class as a program writes one, compiled against the bindings formc writes for
// Fields.form: a field the form names must be there, of the class the form gives.
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TTestFormBindings.h"

class TTestForm : public TForm {
public:
    explicit TTestForm(TComponent* owner) : TForm(owner) { static_cast<void>(TTestFormBindings(*this)); }

    TLabel* Heading = nullptr;
#if defined(ENTRY_OF_ANOTHER_CLASS)
    TMemo* Entry = nullptr;
#elif !defined(WITHOUT_ENTRY)
    TEdit* Entry = nullptr;
#endif
    TButton* Start = nullptr;

    void StartClick(TObject*) {}
};
