// The conversion and the table against the obvious alternatives and the memory floor.
#include "EConvertError.h"
#include "IntToStr.h"
#include "StartCommand.h"
#include "StrToInt.h"
#include "TStringList.h"

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <charconv>
#include <cstring>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> DecimalTexts = {"7", "42", "5000", "-123456", "2147483647", "  -2147483648", "0007"};
const std::vector<std::string> HexTexts = {"$7", "0x2a", "x1388", "-$1E240", "0x7FFFFFFF", "  $80000000", "X0007"};
const std::vector<std::string> InvalidTexts = {"", "x", "12a", "5 ", "2147483648", "$100000000", "\t5"};

void BM_StrToInt_Decimal(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string& text : DecimalTexts) benchmark::DoNotOptimize(StrToInt(text));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(DecimalTexts.size()));
}
BENCHMARK(BM_StrToInt_Decimal);

// std::from_chars neither skips spaces nor takes a "+", so it gets the same numbers without them.
void BM_FromChars_Decimal(benchmark::State& state)
{
    std::vector<std::string> texts;
    for (const std::string& text : DecimalTexts) texts.push_back(text.substr(text.find_first_not_of(' ')));
    for (auto _ : state)
        for (const std::string& text : texts) {
            std::int32_t value = 0;
            benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_FromChars_Decimal);

void BM_StrToInt_Hexadecimal(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string& text : HexTexts) benchmark::DoNotOptimize(StrToInt(text));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(HexTexts.size()));
}
BENCHMARK(BM_StrToInt_Hexadecimal);

void BM_StrToInt_Invalid(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string& text : InvalidTexts) {
            try {
                benchmark::DoNotOptimize(StrToInt(text));
            } catch (const EConvertError& error) {
                benchmark::DoNotOptimize(error.Message().data());
            }
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(InvalidTexts.size()));
}
BENCHMARK(BM_StrToInt_Invalid);

std::int64_t TableBytes(const TStrings& lines)
{
    std::int64_t bytes = 0;
    for (int i = 0; i < lines.Count(); ++i) bytes += static_cast<std::int64_t>(lines[i].size());
    return bytes;
}

void BM_StartCommand(benchmark::State& state)
{
    const std::string text = IntToStr(static_cast<std::int64_t>(state.range(0)));
    TStringList lines;
    for (auto _ : state) {
        RunStartCommand(text, lines);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * TableBytes(lines));
}
BENCHMARK(BM_StartCommand)->Arg(20)->Arg(1000)->Arg(3000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same table through GMP: one mpz_mul_ui and one mpz_get_str per line.
void BM_Gmp(benchmark::State& state)
{
    const auto number = static_cast<unsigned long>(state.range(0));
    TStringList lines;
    std::vector<char> digits;
    std::string line;
    mpz_t product;
    mpz_init(product);
    for (auto _ : state) {
        lines.Clear();
        mpz_set_ui(product, 1);
        for (unsigned long k = 1; k <= number; ++k) {
            mpz_mul_ui(product, product, k);
            digits.resize(mpz_sizeinbase(product, 10) + 2);
            mpz_get_str(digits.data(), 10, product);
            line = std::to_string(k);
            line += "!=";
            line += digits.data();
            lines.Add(line);
        }
        benchmark::ClobberMemory();
    }
    mpz_clear(product);
    state.SetBytesProcessed(state.iterations() * TableBytes(lines));
}
BENCHMARK(BM_Gmp)->Arg(20)->Arg(1000)->Arg(3000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The floor: copying as many bytes as the table holds, line by line.
void BM_MemcpyFloor(benchmark::State& state)
{
    TStringList table;
    RunStartCommand(IntToStr(static_cast<std::int64_t>(state.range(0))), table);
    std::vector<std::string> source;
    for (int i = 0; i < table.Count(); ++i) source.push_back(table[i]);
    std::vector<std::string> target(source.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < source.size(); ++i) {
            target[i].resize(source[i].size());
            std::memcpy(target[i].data(), source[i].data(), source[i].size());
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * TableBytes(table));
}
BENCHMARK(BM_MemcpyFloor)->Arg(20)->Arg(1000)->Arg(3000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
