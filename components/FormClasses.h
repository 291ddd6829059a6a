#pragma once

#include "TButton.h"
#include "TCheckBox.h"
#include "TControlClasses.h"
#include "TEdit.h"
#include "TForm.h"
#include "TFormSchema.h"
#include "TLabel.h"
#include "TMemo.h"

// Every class of control a form may make, named once: formc's check, the reader's check and
// the reader's factory all come from this list.
using TFormClasses = TControlClasses<TLabel, TEdit, TButton, TMemo, TCheckBox>;

inline constexpr TFormSchema FormSchema{&TForm::Class, TFormClasses::Infos};
