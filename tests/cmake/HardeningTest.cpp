// What the Windows build's stack protection and checked string functions do to a program that
// writes past a buffer: each case runs in a child process (this program again), which must be
// stopped by the check rather than go on or crash somewhere later.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "TableRow.h"

namespace {

constexpr std::string_view ChildOption = "--write-past-a-buffer=";

// A block on the heap, whose first field a copy overruns into the second: no stack canary
// lies between them, so only the checked strcpy can see it.
struct THeapBlock {
    char Small[8];
    char After[64];
};

volatile std::size_t Seen = 0;

__attribute__((noinline)) void CopyIntoAField(const char* text)
{
    auto* block = static_cast<THeapBlock*>(std::calloc(1, sizeof(THeapBlock)));
    std::strcpy(block->Small, text);
    Seen = std::strlen(block->Small);
    std::free(block);
}

// A copy past a local array, through a pointer the compiler cannot trace back to it (which
// would let it bound the loop by the array): the canary after it catches it on return.
__attribute__((noinline)) void CopyOntoTheStack(const char* text)
{
    char buffer[8];
    char* volatile target = buffer;
    const std::size_t length = std::strlen(text);
    for (std::size_t i = 0; i <= length; ++i) target[i] = text[i];
    // Read back, so that the copy is not dropped as unused.
    Seen = std::strlen(target);
}

LONG WINAPI EndWithTheException(EXCEPTION_POINTERS*)
{
    return EXCEPTION_EXECUTE_HANDLER;
}

int RunChild(std::string_view how, const char* text)
{
    // A stopped child ends with the exception's code, with no debugger to wait for.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter(EndWithTheException);
    if (how == "field") CopyIntoAField(text);
    else if (how == "stack") CopyOntoTheStack(text);
    else return 2;
    return 0;
}

// Runs this program as a child doing HOW with TEXT; its exit code.
DWORD ChildExitCode(const std::string& how, const std::string& text)
{
    wchar_t self[MAX_PATH];
    EXPECT_NE(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    std::wstring command = L"\"" + std::wstring(self) + L"\" ";
    for (const char c : std::string(ChildOption) + how + " " + text) command += static_cast<wchar_t>(c);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        ADD_FAILURE() << "CreateProcessW failed: " << GetLastError();
        return 0;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

// libssp stops a program with a trap (an illegal instruction); a fast fail would say so.
bool StoppedByACheck(DWORD code)
{
    return code == static_cast<DWORD>(STATUS_ILLEGAL_INSTRUCTION) || code == static_cast<DWORD>(STATUS_STACK_BUFFER_OVERRUN);
}

struct TWrite : TTableRow {
    const char* How;
    const char* Text;
    bool Overruns;
};

class Hardening : public testing::TestWithParam<TWrite> {};

TEST_P(Hardening, StopsAWritePastABufferAndOnlyThat)
{
    const TWrite write = GetParam();
    const DWORD code = ChildExitCode(write.How, write.Text);
    if (write.Overruns) EXPECT_TRUE(StoppedByACheck(code)) << std::hex << "exit code 0x" << code;
    else EXPECT_EQ(code, 0u) << std::hex << "exit code 0x" << code;
}

INSTANTIATE_TEST_SUITE_P(Writes, Hardening,
    testing::Values(TWrite{{"StrcpyThatFits"}, "field", "1234567", false},
                    TWrite{{"StrcpyPastAField"}, "field", "0123456789abcdefghij", true},
                    TWrite{{"CopyThatFitsOnTheStack"}, "stack", "1234567", false},
                    TWrite{{"CopyPastAStackBuffer"}, "stack", "0123456789abcdefghijklmnopqrstuvwxyz0123456789", true}),
    RowName);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]).starts_with(ChildOption))
        return RunChild(std::string_view(argv[1]).substr(ChildOption.size()), argv[2]);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
