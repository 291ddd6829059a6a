object Form1: TForm1
  Left = 331
  Top = 171
  BorderIcons = [biSystemMenu, biMinimize, biMaximize]
  BorderStyle = bsSingle
  Caption = 'Факториал (рекурсия)'
  ClientHeight = 364
  ClientWidth = 342
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 184
    Top = 16
    Width = 87
    Height = 20
    Caption = 'Факториал'
    FocusControl = Memo1
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
  end
  object Label2: TLabel
    Left = 8
    Top = 152
    Width = 48
    Height = 20
    Caption = 'Число'
    FocusControl = Edit1
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
  end
  object Edit1: TEdit
    Left = 64
    Top = 152
    Width = 49
    Height = 21
    TabOrder = 0
  end
  object Button1: TButton
    Left = 8
    Top = 312
    Width = 105
    Height = 33
    Caption = 'Пуск'
    TabOrder = 1
    OnClick = Button1Click
  end
  object Memo1: TMemo
    Left = 128
    Top = 40
    Width = 201
    Height = 313
    Lines.Strings = (
      'Memo1')
    TabOrder = 2
    WrapMode = wmAnywhere
  end
end
