// The largest table into the program's text area, painted, against the widget's own bulk load.
#include "PeakMemory.h"
#include "StartCommand.h"
#include "TApplication.h"
#include "TStringList.h"
#include "Unit1.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

std::vector<std::string> Table(int number)
{
    TStringList list;
    RunStartCommand(std::to_string(number), list);
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
    return lines;
}

// The program's own window, made from its form, shown: the text area is the program's.
class TMemoWindow {
public:
    TMemoWindow() { FForm.Widget()->show(); }
    QPlainTextEdit& Editor() { return *static_cast<QPlainTextEdit*>(FForm.Memo1->Widget()); }
    TStrings& Lines() { return FForm.Memo1->Lines(); }

private:
    TForm1 FForm{nullptr};
};

void Report(benchmark::State& state, const TPeakMemory& memory)
{
    state.counters["peak_MB"] = static_cast<double>(memory.PeakGrowthBytes()) / 1e6;
}

void BM_MemoLines(benchmark::State& state)
{
    const auto table = Table(static_cast<int>(state.range(0)));
    TMemoWindow window;
    TPeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        window.Lines().Clear();
        memory.ResetPeak();
        state.ResumeTiming();
        TStrings& lines = window.Lines();
        {
            TUpdateScope update(lines);
            lines.Clear();
            for (const std::string& line : table) lines.Add(line);
        }
        window.Editor().repaint();
    }
    Report(state, memory);
}
BENCHMARK(BM_MemoLines)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the whole text handed over at once.
void BM_SetPlainText(benchmark::State& state)
{
    const auto table = Table(static_cast<int>(state.range(0)));
    std::string joined;
    for (const std::string& line : table) joined += line + "\n";
    joined.pop_back();
    TMemoWindow window;
    TPeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        window.Editor().clear();
        memory.ResetPeak();
        state.ResumeTiming();
        window.Editor().setPlainText(QString::fromStdString(joined));
        window.Editor().repaint();
    }
    Report(state, memory);
}
BENCHMARK(BM_SetPlainText)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application->Initialize(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Application->Finalize();
    return 0;
}
