#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// While it lives, answers every modal window that comes up: one of the class the test expects
// goes to Answer, any other is closed and counted, so that no test waits forever in a modal
// loop that only the expected box would end.
template <class Expected>
class TModalWatch {
public:
    explicit TModalWatch(std::function<void(Expected&)> answer) : FAnswer(std::move(answer))
    {
        // A timer of interval 0 runs whenever the modal window's own loop is idle.
        QObject::connect(&FTimer, &QTimer::timeout, &FTimer, [this] { Look(); });
        FTimer.start(0);
    }
    TModalWatch(const TModalWatch&) = delete;
    TModalWatch& operator=(const TModalWatch&) = delete;

    int Answered() const { return FAnswered; }
    int Unexpected() const { return FUnexpected; }

private:
    void Look()
    {
        // The answer may take the window away with its owner.
        const QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* expected = dynamic_cast<Expected*>(modal.data())) {
            ++FAnswered;
            FAnswer(*expected);
        } else {
            ++FUnexpected;
        }
        // An answer that leaves the window up must not keep the test waiting either.
        if (modal && modal->isVisible()) modal->close();
    }

    std::function<void(Expected&)> FAnswer;
    QTimer FTimer;
    int FAnswered = 0;
    int FUnexpected = 0;
};
