object TestForm: TTestForm
  object Start: TButton
    Caption = 'Пуск'
  end
end
