// The table of 5000 leaving the text area for another program through the X clipboard and the
// primary selection, against the floor: the same text served by a plain QMimeData::setText.
// It needs a real X server; without DISPLAY it starts a private Xvfb of its own.
#include "PrivateXServer.h"
#include "TApplication.h"
#include "TTableWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

extern char** environ;

namespace {

struct TReceived {
    bool Started = true;
    QByteArray Bytes;
    // The longest the event loop went without turning while the text was served.
    double LongestStallMs = 0;
};

// Lets another program read a selection, turning the event loop meanwhile so that this
// process can serve it.
TReceived ReadAsAnotherProgram(const char* selection)
{
    QProcess reader;
    QEventLoop loop;
    QObject::connect(&reader, &QProcess::finished, &loop, &QEventLoop::quit);
    // Without xclip nothing would end the loop.
    QObject::connect(&reader, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    TReceived received;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
        received.LongestStallMs = std::max(received.LongestStallMs, static_cast<double>(sinceTick.restart()));
    });
    reader.start("xclip", {"-o", "-selection", selection, "-target", "UTF8_STRING"});
    sinceTick.start();
    ticker.start();
    loop.exec();
    received.Started = reader.error() != QProcess::FailedToStart;
    received.Bytes = reader.readAllStandardOutput();
    return received;
}

// Made in main, after the application object and gone before it.
TTableWindow* TheWindow = nullptr;

TTableWindow& Window()
{
    return *TheWindow;
}

void Check(benchmark::State& state, const TReceived& received)
{
    if (!received.Started) state.SkipWithError("cannot start xclip");
    else if (received.Bytes != Window().Text()) state.SkipWithError("the other program received other bytes");
}

void Report(benchmark::State& state, double longestStallMs)
{
    state.counters["MB"] = static_cast<double>(Window().Text().size()) / 1e6;
    state.counters["longest_stall_ms"] = longestStallMs;
}

template <class Start>
void Measure(benchmark::State& state, const char* selection, Start start)
{
    double longestStall = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        start();
        const TReceived received = ReadAsAnotherProgram(selection);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        Check(state, received);
        longestStall = std::max(longestStall, received.LongestStallMs);
    }
    Report(state, longestStall);
}

// Ctrl+A, then from Ctrl+C to the bytes xclip reads from the clipboard.
void BM_CopyTable(benchmark::State& state)
{
    QPlainTextEdit& editor = Window().Editor();
    editor.selectAll();
    Measure(state, "clipboard", [&editor] { QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier); });
}
BENCHMARK(BM_CopyTable)->Unit(benchmark::kMillisecond)->UseManualTime();

// From Ctrl+A, which makes the whole table the primary selection, to the bytes xclip reads.
void BM_SelectAllToPrimary(benchmark::State& state)
{
    QPlainTextEdit& editor = Window().Editor();
    Measure(state, "primary", [&editor] {
        editor.moveCursor(QTextCursor::Start);
        QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
    });
}
BENCHMARK(BM_SelectAllToPrimary)->Unit(benchmark::kMillisecond)->UseManualTime();

// The floor: the same text handed to the clipboard as plain text by QMimeData::setText.
void BM_CopyFloor(benchmark::State& state)
{
    const QString text = QString::fromUtf8(Window().Text());
    Measure(state, "clipboard", [&text] {
        auto data = std::make_unique<QMimeData>();
        data->setText(text);
        QGuiApplication::clipboard()->setMimeData(data.release());
    });
}
BENCHMARK(BM_CopyFloor)->Unit(benchmark::kMillisecond)->UseManualTime();

std::string Self;

// The closing program: copies the table, says so on standard output, waits for a byte on
// standard input, then closes its window and ends as the program does.
int RunClosingChild(int argc, char** argv)
{
    Application->Initialize(argc, argv);
    {
        TTableWindow window;
        window.Editor().selectAll();
        QTest::keyClick(&window.Editor(), Qt::Key_C, Qt::ControlModifier);
        QCoreApplication::processEvents();
        char c = 'r';
        if (write(STDOUT_FILENO, &c, 1) != 1 || read(STDIN_FILENO, &c, 1) != 1) return 1;
        window.Form().Widget()->close();
    }
    Application->Finalize();
    return 0;
}

// From closing the window with the table in it and on the clipboard to the end of the process.
void BM_CloseWithTableOnClipboard(benchmark::State& state)
{
    for (auto _ : state) {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return state.SkipWithError("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        char* argv[] = {Self.data(), const_cast<char*>("--closing-child"), nullptr};
        pid_t child = 0;
        const int spawned = posix_spawn(&child, Self.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        char c = 0;
        if (spawned != 0 || read(fromChild[0], &c, 1) != 1) return state.SkipWithError("the closing program did not start");
        const auto begin = std::chrono::steady_clock::now();
        if (write(toChild[1], &c, 1) != 1) return state.SkipWithError("the closing program went");
        int status = 0;
        waitpid(child, &status, 0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        close(toChild[1]);
        close(fromChild[0]);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the closing program failed");
    }
}
BENCHMARK(BM_CloseWithTableOnClipboard)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    const auto server = TPrivateXServer::StartUnlessThereIsADisplay();
    if (argc > 1 && std::string(argv[1]) == "--closing-child") return RunClosingChild(argc, argv);
    Self = argv[0];
    Application->Initialize(argc, argv);
    {
        TTableWindow window;
        TheWindow = &window;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        TheWindow = nullptr;
    }
    Application->Finalize();
    return 0;
}
