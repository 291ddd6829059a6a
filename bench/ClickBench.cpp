// From the click on "Пуск" to the painted table, in the program's own window.
#include "PeakMemory.h"
#include "TApplication.h"
#include "Unit1.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

namespace {

void Press(std::string_view number)
{
    Form1->Edit1->SetText(number);
    QTest::mouseClick(Form1->Button1->Widget(), Qt::LeftButton);
    Form1->Widget()->repaint();
}

// The lines laid out after a press: those shown and those a scroll measured, never the table.
int LaidOutLines()
{
    const QTextDocument& document = *static_cast<QPlainTextEdit*>(Form1->Memo1->Widget())->document();
    int count = 0;
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next())
        if (block.layout()->lineCount() > 0) ++count;
    return count;
}

void BM_ClickToPaintedTable(benchmark::State& state)
{
    Form1->Edit1->SetText(std::to_string(state.range(0)));
    for (auto _ : state) {
        QTest::mouseClick(Form1->Button1->Widget(), Qt::LeftButton);
        Form1->Widget()->repaint();
    }
    state.counters["lines"] = Form1->Memo1->Lines().Count();
    state.counters["laid_out"] = LaidOutLines();
}
BENCHMARK(BM_ClickToPaintedTable)->Arg(20)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

double Megabytes(std::int64_t bytes)
{
    return static_cast<double>(bytes) / 1e6;
}

std::int64_t TableBytes(const TStrings& lines)
{
    std::int64_t bytes = 0;
    for (int i = 0; i < lines.Count(); ++i) bytes += static_cast<std::int64_t>(lines[i].size()) + 1;
    return bytes;
}

// Ten presses of 5000 in a row, as a user repeating the largest table would: the time of each
// (t1 … t10, ms) and the resident memory after each (rss1 … rss10, MB), the peak above the
// resident size before the first, then a press of 1 to see what comes back.
void BM_TenPressesOf5000(benchmark::State& state)
{
    TPeakMemory memory;
    for (auto _ : state) {
        Press("1");
        const std::int64_t start = TPeakMemory::ResidentBytes();
        memory.ResetPeak();
        double first = 0;
        double slowest = 0;
        std::int64_t afterFirst = 0;
        for (int press = 1; press <= 10; ++press) {
            const auto begin = std::chrono::steady_clock::now();
            Press("5000");
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
            const std::int64_t resident = TPeakMemory::ResidentBytes();
            if (press == 1) {
                first = took.count();
                afterFirst = resident;
            }
            slowest = std::max(slowest, took.count());
            state.counters["t" + std::to_string(press)] = took.count();
            state.counters["rss" + std::to_string(press)] = Megabytes(resident);
        }
        const std::int64_t tableBytes = TableBytes(Form1->Memo1->Lines());
        const std::int64_t peak = memory.PeakGrowthBytes();
        const std::int64_t afterTenth = TPeakMemory::ResidentBytes();
        Press("1");
        state.counters["start_MB"] = Megabytes(start);
        state.counters["then_1_MB"] = Megabytes(TPeakMemory::ResidentBytes());
        state.counters["slowest_vs_first"] = slowest / first;
        state.counters["rss10_vs_rss1"] = static_cast<double>(afterTenth) / static_cast<double>(afterFirst);
        state.counters["peak_MB"] = Megabytes(peak);
        state.counters["peak_per_table_MB"] = static_cast<double>(peak) / static_cast<double>(tableBytes);
    }
}
BENCHMARK(BM_TenPressesOf5000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    Application->Initialize(argc, argv);
    Application->CreateForm(Form1);
    Form1->Widget()->show();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Application->Finalize();
    return 0;
}
