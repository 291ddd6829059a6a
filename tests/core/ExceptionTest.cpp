#include "Exception.h"

#include "TableRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Formatted : TTableRow {
    std::string format;
    std::vector<std::string> arguments;
    std::string message;
    std::vector<TArgumentSpan> spans;
};

class ExceptionFormat : public testing::TestWithParam<Formatted> {};

// The message reads as the format filled in, and each span holds exactly its argument.
TEST_P(ExceptionFormat, FillsInTheArgumentsAndKnowsWhereTheyStand)
{
    const Formatted& row = GetParam();
    const auto& a = row.arguments;
    const Exception error = a.size() == 1 ? Exception(row.format, {a[0]})
                            : a.size() == 2 ? Exception(row.format, {a[0], a[1]})
                                            : Exception(row.format, {});
    EXPECT_EQ(error.Message(), row.message);
    EXPECT_EQ(error.Arguments(), row.spans);
    for (std::size_t i = 0; i < error.Arguments().size(); ++i)
        EXPECT_EQ(error.Message().substr(error.Arguments()[i].Start, error.Arguments()[i].Length), a[i]);
}

INSTANTIATE_TEST_SUITE_P(Formats, ExceptionFormat, testing::Values(
    Formatted{{"Quoted"}, "'%s' is bad", {"x"}, "'x' is bad", {{1, 1}}},
    Formatted{{"EmptyArgument"}, "'%s' is bad", {""}, "'' is bad", {{1, 0}}},
    Formatted{{"TwoArguments"}, "%s and %s", {"ab", "c"}, "ab and c", {{0, 2}, {7, 1}}},
    Formatted{{"ArgumentLooksLikeAFormat"}, "'%s' %s", {"%s", "y"}, "'%s' y", {{1, 2}, {5, 1}}},
    Formatted{{"Percent"}, "100%% of '%s'", {"z"}, "100% of 'z'", {{9, 1}}},
    Formatted{{"MissingArgument"}, "'%s' and '%s'", {"a"}, "'a' and '%s'", {{1, 1}}},
    Formatted{{"LonePercentAtTheEnd"}, "50%", {}, "50%", {}},
    Formatted{{"Cyrillic"}, "Число «%s»", {"\u202E3"}, "Число «\u202E3»", {{13, 4}}}),
    RowName);

TEST(Exception, APlainMessageQuotesNothing)
{
    const Exception error("'x' is bad");
    EXPECT_EQ(error.Message(), "'x' is bad");
    EXPECT_TRUE(error.Arguments().empty());
}

} // namespace
