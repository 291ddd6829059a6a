object TestForm: TTestForm
  object Heading: TLabel
    Font.Height = -2147483648
  end
end
