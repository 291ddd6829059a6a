// Single keys and clicks on a text area holding the table of 5000, each to the repainted
// area, under X so that a selection also becomes the primary selection, as on a desktop.
// It looks for work that grows with the whole text where a key should touch only a part.
#include "PrivateXServer.h"
#include "TApplication.h"
#include "TTableWindow.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Made in main, after the application object and gone before it.
TTableWindow* TheWindow = nullptr;

TTableWindow& Window()
{
    return *TheWindow;
}

// Sets the scene untimed, then times one key or click to the repainted text area.
void Measure(benchmark::State& state, const std::function<void(QPlainTextEdit&)>& before,
             const std::function<void(QPlainTextEdit&)>& input)
{
    QPlainTextEdit& editor = Window().Editor();
    for (auto _ : state) {
        state.PauseTiming();
        before(editor);
        editor.repaint();
        state.ResumeTiming();
        input(editor);
        editor.repaint();
    }
}

void AtStart(QPlainTextEdit& editor)
{
    editor.moveCursor(QTextCursor::Start);
}

void AtEnd(QPlainTextEdit& editor)
{
    editor.moveCursor(QTextCursor::End);
}

void AllSelected(QPlainTextEdit& editor)
{
    editor.selectAll();
}

void Key(QPlainTextEdit& editor, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&editor, key, modifiers);
}

BENCHMARK_CAPTURE(Measure, select_all, AtStart, [](QPlainTextEdit& e) { Key(e, Qt::Key_A, Qt::ControlModifier); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Measure, click_ending_a_whole_selection, AllSelected,
                  [](QPlainTextEdit& e) { QTest::mouseClick(e.viewport(), Qt::LeftButton, {}, QPoint(20, 20)); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Measure, shift_up_in_a_whole_selection, AllSelected,
                  [](QPlainTextEdit& e) { Key(e, Qt::Key_Up, Qt::ShiftModifier); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Measure, ctrl_end, AtStart, [](QPlainTextEdit& e) { Key(e, Qt::Key_End, Qt::ControlModifier); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Measure, ctrl_home, AtEnd, [](QPlainTextEdit& e) { Key(e, Qt::Key_Home, Qt::ControlModifier); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Measure, page_down, AtStart, [](QPlainTextEdit& e) { Key(e, Qt::Key_PageDown); })
    ->Unit(benchmark::kMillisecond);
// A typed key and its undo, so that every iteration finds the same text.
BENCHMARK_CAPTURE(Measure, type_at_the_end_and_undo, AtEnd,
                  [](QPlainTextEdit& e) {
                      Key(e, Qt::Key_7);
                      Key(e, Qt::Key_Z, Qt::ControlModifier);
                  })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Measure, type_at_the_start_and_undo, AtStart,
                  [](QPlainTextEdit& e) {
                      Key(e, Qt::Key_7);
                      Key(e, Qt::Key_Z, Qt::ControlModifier);
                  })
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const auto server = TPrivateXServer::StartUnlessThereIsADisplay();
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
