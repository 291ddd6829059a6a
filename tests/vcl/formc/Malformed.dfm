object TestForm: TTestForm
  Caption = 'Проба
end
