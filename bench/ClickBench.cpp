// From the click on "Пуск" to the painted table, in the program's own window.
#include "TApplication.h"
#include "Unit1.h"

#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void BM_ClickToPaintedTable(benchmark::State& state)
{
    Form1->Edit1->SetText(std::to_string(state.range(0)));
    for (auto _ : state) {
        QTest::mouseClick(Form1->Button1->Widget(), Qt::LeftButton);
        Form1->Widget()->repaint();
    }
    state.counters["lines"] = Form1->Memo1->Lines().Count();
}
BENCHMARK(BM_ClickToPaintedTable)->Arg(20)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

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
