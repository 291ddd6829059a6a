/*
 * Finds raw data resources by name in the running program's own module and returns a copy of their
 * bytes, or nullopt if one cannot be found or loaded.
 */
#include "Resources.h"

#include "Win32Private.h"

#include <windows.h>

std::optional<std::string> ProgramResource(std::string_view name)
{
    HMODULE program = GetModuleHandleW(nullptr);
    const std::wstring wideName = ToWide(name);
    HRSRC found = FindResourceW(program, wideName.c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!found) return std::nullopt;
    HGLOBAL loaded = LoadResource(program, found);
    const DWORD size = SizeofResource(program, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return std::nullopt;
    // The size is passed explicitly because the data may hold zero bytes and has no terminator.
    return std::string(static_cast<const char*>(bytes), size);
}

std::string ResourceLocation(std::string_view name)
{
    return std::string(name);
}
