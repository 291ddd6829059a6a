object TestForm: TTestForm
  Left = 40
  Top = 30
  Caption = 'Проба <b>'
  ClientWidth = 300
  ClientHeight = 200
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu, biMinimize]
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object Heading: TLabel
    Left = 10
    Top = 5
    Width = 50
    Height = 20
    Caption = 'Заголовок'
    Font.Height = -16
    Font.Style = [fsBold]
  end
  object EntryLabel: TLabel
    Left = 80
    Top = 40
    Width = 40
    Height = 13
    Caption = 'Число'
    FocusControl = Entry
  end
  object Entry: TEdit
    Left = 10
    Top = 40
    Width = 60
    Height = 21
    TabOrder = 0
  end
  object Notes: TMemo
    Left = 100
    Top = 40
    Width = 150
    Height = 100
    Lines.Strings = (
      'Notes'
      'second')
    TabOrder = 2
  end
  object Start: TButton
    Left = 10
    Top = 150
    Width = 80
    Height = 30
    Caption = 'Пуск'
    TabOrder = 1
    OnClick = ButtonClick
  end
end
