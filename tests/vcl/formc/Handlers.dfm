object TestForm: TTestForm
  object Start: TButton
    OnClick = StartClick
  end
  object Again: TButton
    OnClick = StartClick
  end
  object Stop: TButton
    OnClick = StopClick
  end
end
