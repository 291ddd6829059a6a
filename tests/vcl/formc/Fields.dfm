object TestForm: TTestForm
  object Heading: TLabel
    Caption = 'Заголовок'
  end
  object Entry: TEdit
  end
  object Start: TButton
    OnClick = StartClick
  end
end
