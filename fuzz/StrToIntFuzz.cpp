// Checks StrToInt against a slow, separately written statement of which texts are numbers.
#include "EConvertError.h"
#include "StrToInt.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The outcome for one text: a value with an empty message, or no value and the error's message.
struct Verdict {
    std::optional<std::int32_t> value;
    std::string message;
};

bool StartsWith(std::string_view text, std::string_view prefix)
{
    // substr stops at the end of a short text, which then simply compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

// Strips spaces, sign and prefix in turn, then judges what is left by its character set and
// length, where StrToInt checks digit by digit.
std::optional<std::int32_t> ReferenceValue(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view rest = text.substr(first);

    bool negative = false;
    if (StartsWith(rest, "+") || StartsWith(rest, "-")) {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }

    int base = 10;
    // The break lets one prefix through at most: "0x$1" leaves "$1", which is refused below.
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (StartsWith(rest, prefix)) {
            base = 16;
            rest.remove_prefix(prefix.size());
            break;
        }
    }

    const std::string_view allowed = base == 16 ? "0123456789abcdefABCDEF" : "0123456789";
    if (rest.empty() || rest.find_first_not_of(allowed) != std::string_view::npos) return std::nullopt;

    // For all zeros the search gives npos; min turns that into an empty rest, where substr would
    // otherwise throw.
    std::string significant(rest.substr(std::min(rest.find_first_not_of('0'), rest.size())));
    if (significant.empty()) significant = "0";
    // Counted without leading zeros. The cap also keeps strtoll far from its own overflow: ten
    // decimal digits stay below 10^10.
    if (significant.size() > (base == 16 ? 8u : 10u)) return std::nullopt;

    const long long magnitude = std::strtoll(significant.c_str(), nullptr, base);
    if (base == 16) {
        const auto pattern = static_cast<std::uint32_t>(magnitude);
        // Two's complement negation, so "-$80000000" stays the lowest 32-bit number.
        return static_cast<std::int32_t>(negative ? ~pattern + 1 : pattern);
    }
    const long long value = negative ? -magnitude : magnitude;
    // Ten digits can still be too many: 2147483648 is refused, -2147483648 is kept.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

Verdict Reference(std::string_view text)
{
    Verdict verdict{ReferenceValue(text), {}};
    // Must match the format in StrToInt word for word, since the messages are compared.
    if (!verdict.value) verdict.message = "'" + std::string(text) + "' is not a valid integer value";
    return verdict;
}

// Turns StrToInt's result or its EConvertError into a Verdict; an exception of another type passes
// through and ends the run.
Verdict Actual(std::string_view text)
{
    try {
        return {StrToInt(text), {}};
    } catch (const EConvertError& error) {
        // The one text the message quotes is the whole input, after the apostrophe.
        if (error.Arguments() != std::vector<TArgumentSpan>{{1, text.size()}}) {
            std::fprintf(stderr, "StrToInt quotes the text elsewhere\n");
            std::abort();
        }
        return {std::nullopt, error.Message()};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Verdict expected = Reference(text);
    const Verdict actual = Actual(text);
    // Comparing messages as well catches a refusal that names the text wrongly.
    if (expected.value != actual.value || expected.message != actual.message) {
        std::fprintf(stderr, "StrToInt disagrees: expected %s, got %s\n",
                     expected.value ? std::to_string(*expected.value).c_str() : expected.message.c_str(),
                     actual.value ? std::to_string(*actual.value).c_str() : actual.message.c_str());
        // Aborting is how the fuzzer learns that this input failed.
        std::abort();
    }
    return 0;
}
