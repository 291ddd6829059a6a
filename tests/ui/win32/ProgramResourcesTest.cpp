// The resources the build puts into factorial.exe, read back as Windows reads them.
#include <windows.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct TModuleFree {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using TModule = std::unique_ptr<std::remove_pointer_t<HMODULE>, TModuleFree>;

std::wstring Wide(const std::string& text)
{
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

std::string FileBytes(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ProgramResources : public testing::Test {
protected:
    // The program as data, as Explorer reads its icon: none of its code runs.
    TModule FProgram{LoadLibraryExW(Wide(FACTORIAL_PROGRAM).c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)};

    std::string Resource(const wchar_t* name, const wchar_t* type) const
    {
        HRSRC found = FindResourceW(FProgram.get(), name, type);
        if (found == nullptr) return {};
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(FProgram.get(), found)));
        return {bytes, SizeofResource(FProgram.get(), found)};
    }
};

TEST_F(ProgramResources, HoldTheFormStreamFormcMade)
{
    ASSERT_NE(FProgram, nullptr) << FACTORIAL_PROGRAM;
    const std::string form = Resource(L"TFORM1", MAKEINTRESOURCEW(10));
    EXPECT_TRUE(form.starts_with("TPF0"));
    EXPECT_EQ(form, FileBytes(FACTORIAL_FORM_STREAM));
    EXPECT_EQ(Resource(L"UNKNOWNERROR", MAKEINTRESOURCEW(10)), "Неизвестная ошибка");
}

// The group's directory: a 6-byte header, then 14 bytes for each image, its width first
// (0 for 256).
TEST_F(ProgramResources, HoldTheIconInFourSizes)
{
    ASSERT_NE(FProgram, nullptr) << FACTORIAL_PROGRAM;
    const std::string group = Resource(L"MAINICON", MAKEINTRESOURCEW(14));
    ASSERT_GE(group.size(), 6u);
    std::vector<int> widths;
    for (std::size_t entry = 6; entry + 14 <= group.size(); entry += 14) {
        const int width = static_cast<unsigned char>(group[entry]);
        widths.push_back(width == 0 ? 256 : width);
    }
    EXPECT_EQ(widths, (std::vector<int>{16, 32, 48, 256}));
    for (const int size : {16, 32, 48, 256}) {
        HANDLE icon = LoadImageW(FProgram.get(), L"MAINICON", IMAGE_ICON, size, size, 0);
        EXPECT_NE(icon, nullptr) << size << " px";
        if (icon != nullptr) DestroyIcon(static_cast<HICON>(icon));
    }
}

TEST_F(ProgramResources, HoldTheApplicationManifest)
{
    ASSERT_NE(FProgram, nullptr) << FACTORIAL_PROGRAM;
    const std::string manifest = Resource(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    for (const char* part : {"name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
                             ">PerMonitorV2</dpiAwareness>", ">true/pm</dpiAware>", ">UTF-8</activeCodePage>"})
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

} // namespace
