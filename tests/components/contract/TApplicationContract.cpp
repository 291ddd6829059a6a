// The application's title on every platform, from the executable's path.
#include "TApplication.h"

#include "PlatformText.h"
#include "TableRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct TTitleRow : TTableRow {
    // With "/" where the folders end: each separator of the platform takes its place in turn.
    std::string path;
    std::string title;
};

class TitleFromExecutable : public testing::TestWithParam<TTitleRow> {};

// The file name without its folder, up to its first "."; the first letter as it is, the rest
// in lower case.
TEST_P(TitleFromExecutable, FollowsTheFileName)
{
    ASSERT_FALSE(PathSeparators.empty());
    for (const char separator : PathSeparators) {
        std::string path = GetParam().path;
        std::replace(path.begin(), path.end(), '/', separator);
        EXPECT_EQ(TApplication::TitleFromExecutable(path), GetParam().title) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, TitleFromExecutable, testing::Values(
    TTitleRow{{"UpperCaseWithExtension"}, "ABC.EXE", "Abc"},
    TTitleRow{{"InAFolder"}, "/usr/bin/factorial", "factorial"},
    TTitleRow{{"WindowsProgram"}, "C:/Program Files/Factorial/factorial.exe", "factorial"},
    TTitleRow{{"FolderIsDropped"}, "/home/ПОЛЬЗОВАТЕЛЬ/Bin/Tool", "Tool"},
    TTitleRow{{"FromTheFirstDot"}, "/opt/My.Tool.bin", "My"},
    TTitleRow{{"CyrillicIsLowered"}, "/opt/ФАКТОРИАЛ", "Факториал"},
    TTitleRow{{"CyrillicWithExtension"}, "D:/ПРОГРАММА.Тест.exe", "Программа"},
    TTitleRow{{"FirstLetterKept"}, "factorial.x", "factorial"},
    TTitleRow{{"NoFolder"}, "plain", "plain"},
    TTitleRow{{"DotFirst"}, "/opt/.hidden", ""}),
    RowName);


// Lower case by Unicode's rules, UTF-8 in and out.
TEST(PlatformTextContract, LowersEveryScript)
{
    EXPECT_EQ(LowerCase("ABC ÀÉ ЖЁ ΣΩ"), "abc àé жё σω");
    EXPECT_EQ(LowerCase(""), "");
}

} // namespace
