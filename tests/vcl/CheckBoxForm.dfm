object CheckBoxForm: TCheckBoxForm
  Left = 60
  Top = 40
  Caption = 'Флажок'
  ClientWidth = 240
  ClientHeight = 120
  BorderStyle = bsSingle
  object Entry: TEdit
    Left = 10
    Top = 10
    Width = 80
    Height = 21
    TabOrder = 0
  end
  object BoxLabel: TLabel
    Left = 10
    Top = 50
    Width = 60
    Height = 13
    Caption = 'Подпись'
    FocusControl = Exact
  end
  object Exact: TCheckBox
    Left = 10
    Top = 70
    Width = 150
    Height = 20
    Caption = 'Точно'
    Checked = True
    TabOrder = 1
    OnClick = ExactClick
  end
end
