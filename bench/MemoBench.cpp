// The largest table into the text area, painted, against the widget's own bulk load.
#include "PeakMemory.h"
#include "StartCommand.h"
#include "TMemo.h"
#include "TStringList.h"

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

class TMemoWindow {
public:
    TMemoWindow()
    {
        FMemo.Widget()->resize(201, 313);
        FMemo.Widget()->show();
    }
    QPlainTextEdit& Editor() { return *static_cast<QPlainTextEdit*>(FMemo.Widget()); }
    TMemo FMemo{nullptr};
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
        window.FMemo.Lines().Clear();
        memory.ResetPeak();
        state.ResumeTiming();
        TStrings& lines = window.FMemo.Lines();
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
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
