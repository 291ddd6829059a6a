#pragma once

#include "Unit1.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>
#include <memory>

// The program's own window, made from its form as the program makes it, so that the text
// area is the program's (its size, font and wrap mode), shown and active; with the table of
// 5000 pressed into it, and that table's text as UTF-8. Needs the application initialised.
class TTableWindow {
public:
    TTableWindow()
    {
        QWidget& window = *FForm->Widget();
        window.show();
        window.activateWindow();
        // Keys go to the widget directly, so an inactive window only costs the wait.
        if (!QTest::qWaitForWindowActive(&window))
            std::fprintf(stderr, "%s: the window is not active\n", qUtf8Printable(QCoreApplication::applicationName()));
        FForm->Edit1->SetText("5000");
        QTest::mouseClick(FForm->Button1->Widget(), Qt::LeftButton);
        FText = Editor().toPlainText().toUtf8();
        Editor().setFocus();
    }
    TForm1& Form() { return *FForm; }
    QPlainTextEdit& Editor() { return *static_cast<QPlainTextEdit*>(FForm->Memo1->Widget()); }
    const QByteArray& Text() const { return FText; }

private:
    std::unique_ptr<TForm1> FForm = std::make_unique<TForm1>(nullptr);
    QByteArray FText;
};
