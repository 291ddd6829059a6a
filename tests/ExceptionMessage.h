#pragma once

#include <string>

// The message of the E that run raises, or a note that it raised none.
template <class E, class F>
std::string MessageOf(F&& run)
{
    try {
        run();
    } catch (const E& error) {
        return error.Message();
    }
    return "(no exception)";
}
