object TestForm: TTestForm
  object Caption: TLabel
    Caption = 'Число'
    FocusControl = Entry
  end
end
