// The resources the build puts into factorial.exe, read back as Windows reads them.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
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

// Read as Explorer's Details and Task Manager read it: the fixed version, then each string of
// each language the Translation names.
class ProgramVersion : public testing::Test {
protected:
    void SetUp() override
    {
        const std::wstring path = Wide(FACTORIAL_PROGRAM);
        DWORD ignored = 0;
        FInfo.resize(GetFileVersionInfoSizeW(path.c_str(), &ignored));
        ASSERT_FALSE(FInfo.empty()) << FACTORIAL_PROGRAM << " holds no version information";
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(FInfo.size()), FInfo.data()));
    }

    template <typename T> std::vector<T> Value(const std::wstring& path)
    {
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(FInfo.data(), path.c_str(), &value, &length) || value == nullptr) return {};
        // Strings are counted in characters with their terminating zero, everything else in bytes.
        const std::size_t count = std::is_same_v<T, wchar_t> ? length : length / sizeof(T);
        return {static_cast<const T*>(value), static_cast<const T*>(value) + count};
    }

    std::vector<char> FInfo;
};

TEST_F(ProgramVersion, IsTheProjectsVersion)
{
    const std::vector<VS_FIXEDFILEINFO> fixed = Value<VS_FIXEDFILEINFO>(L"\\");
    ASSERT_EQ(fixed.size(), 1u);
    const std::vector<unsigned> numbers{FACTORIAL_VERSION_NUMBERS};
    EXPECT_EQ((std::vector<unsigned>{HIWORD(fixed[0].dwFileVersionMS), LOWORD(fixed[0].dwFileVersionMS),
                                     HIWORD(fixed[0].dwFileVersionLS), LOWORD(fixed[0].dwFileVersionLS)}),
              numbers);
    EXPECT_EQ(fixed[0].dwProductVersionMS, fixed[0].dwFileVersionMS);
    EXPECT_EQ(fixed[0].dwProductVersionLS, fixed[0].dwFileVersionLS);
    EXPECT_EQ(fixed[0].dwFileType, static_cast<DWORD>(VFT_APP));
}

// Russian first, then English, both in Unicode (code page 1200).
TEST_F(ProgramVersion, SaysInRussianAndInEnglishWhatTheProgramIs)
{
    const std::vector<WORD> translations = Value<WORD>(L"\\VarFileInfo\\Translation");
    EXPECT_EQ(translations, (std::vector<WORD>{0x0419, 1200, 0x0409, 1200}));
    struct TString {
        const wchar_t* Key;
        const char* Russian;
        const char* English;
    };
    for (const TString& string : {TString{L"ProductName", FACTORIAL_NAME, FACTORIAL_NAME},
                                  TString{L"FileDescription", FACTORIAL_DESCRIPTION_RU, FACTORIAL_DESCRIPTION_EN},
                                  TString{L"FileVersion", FACTORIAL_VERSION, FACTORIAL_VERSION},
                                  TString{L"ProductVersion", FACTORIAL_VERSION, FACTORIAL_VERSION},
                                  TString{L"CompanyName", FACTORIAL_PUBLISHER, FACTORIAL_PUBLISHER},
                                  TString{L"LegalCopyright", FACTORIAL_COPYRIGHT, FACTORIAL_COPYRIGHT},
                                  TString{L"OriginalFilename", FACTORIAL_PROGRAM_NAME, FACTORIAL_PROGRAM_NAME},
                                  TString{L"InternalName", FACTORIAL_PROGRAM_NAME, FACTORIAL_PROGRAM_NAME}}) {
        for (const auto& [block, expected] : {std::pair{L"041904b0", string.Russian}, std::pair{L"040904b0", string.English}}) {
            const std::vector<wchar_t> value =
                Value<wchar_t>(std::wstring(L"\\StringFileInfo\\") + block + L"\\" + string.Key);
            const std::wstring text(value.begin(), std::find(value.begin(), value.end(), L'\0'));
            EXPECT_EQ(text, Wide(expected)) << "block " << block << ", " << string.Key;
        }
    }
}

} // namespace
