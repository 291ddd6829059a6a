#include "StartCommand.h"

#include "ENotEnoughMemory.h"
#include "ENumberTooLarge.h"
#include "IntToStr.h"
#include "StrToInt.h"
#include "TDecimalProduct.h"
#include "TTableSize.h"

#include <optional>

namespace {

// The command's working values live for the whole run and keep what the last press left.
std::int32_t Number = 0;
std::int32_t Counter = 0;
// The running product while k! fits in 64 bits (to 20!), and the exact product's seed after.
std::int64_t Product = 0;

} // namespace

void RunStartCommand(std::string_view text, TStrings& lines)
{
    Number = StrToInt(text);
    if (Number > MaxTableNumber) throw ENumberTooLarge(Number, MaxTableNumber);
    // A press shows the whole new table or leaves the old one: the room is asked for first,
    // since running out halfway would leave neither.
    const TTableSize size = TTableSize::Of(Number);
    if (!lines.HasRoomFor(size.Lines, size.Bytes)) throw ENotEnoughMemory(Number);

    TUpdateScope update(lines);
    lines.Clear();
    Product = 1;
    if (Number <= 0) return;

    Counter = 1;
    std::optional<TDecimalProduct> exact;
    std::string line;
    for (std::int32_t pass = Number; pass > 0; --pass) {
        line.clear();
        AppendIntToStr(line, Counter);
        line += "!=";
        std::int64_t next = 0;
        if (!exact && !__builtin_mul_overflow(Product, std::int64_t{Counter}, &next)) {
            Product = next;
            AppendIntToStr(line, Product);
        } else {
            if (!exact) exact.emplace(static_cast<std::uint64_t>(Product));
            exact->MultiplyBy(static_cast<std::uint32_t>(Counter));
            exact->AppendTo(line);
        }
        lines.Add(line);
        ++Counter;
    }
}
