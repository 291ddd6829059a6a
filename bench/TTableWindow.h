#pragma once

#include "StartCommand.h"
#include "TMemo.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>

// A shown, active text area holding the table of 5000, and that table's text as UTF-8.
class TTableWindow {
public:
    TTableWindow()
    {
        FMemo.Widget()->resize(201, 313);
        FMemo.Widget()->show();
        FMemo.Widget()->activateWindow();
        // Keys go to the widget directly, so an inactive window only costs the wait.
        if (!QTest::qWaitForWindowActive(FMemo.Widget()))
            std::fprintf(stderr, "%s: the window is not active\n", qUtf8Printable(QCoreApplication::applicationName()));
        RunStartCommand("5000", FMemo.Lines());
        FText = Editor().toPlainText().toUtf8();
    }
    QPlainTextEdit& Editor() { return *static_cast<QPlainTextEdit*>(FMemo.Widget()); }
    const QByteArray& Text() const { return FText; }

private:
    TMemo FMemo{nullptr};
    QByteArray FText;
};
