object TestForm: TTestForm
  object Start: TButton
    OnClick = StartClick
  end
end
