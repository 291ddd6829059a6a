/*
 * Turns the calling thread's last Win32 error into a thrown Exception.
 */
#include "Win32Private.h"

#include "Exception.h"

#include <string>

void ThrowLastError(std::string_view what)
{
    // Read before the message is built, since the calls that takes could overwrite it.
    const DWORD code = GetLastError();
    throw Exception(std::string(what) + " (Windows error " + std::to_string(code) + ")");
}
