object TestForm: TTestForm
  object Heading: TLabel
    object Entry: TEdit
    end
  end
end
