object TestForm: TTestForm
  object Entry: TEdit
    Text = ''
    MaxLength = 5
  end
end
