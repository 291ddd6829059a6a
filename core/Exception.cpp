/*
 * Fills a format in one left-to-right pass; inserted arguments are not scanned again, so a "%s"
 * inside one stays as text.
 */
#include "Exception.h"

Exception::Exception(std::string_view format, std::initializer_list<std::string_view> arguments)
{
    // An upper bound, as markers only shrink the result.
    std::size_t length = format.size();
    for (const std::string_view argument : arguments) length += argument.size();
    FMessage.reserve(length);
    FArguments.reserve(arguments.size());
    const std::string_view* next = arguments.begin();
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] == '%' && at + 1 < format.size()) {
            if (format[at + 1] == '%') {
                FMessage += '%';
                ++at;
                continue;
            }
            // A "%s" left without an argument stays as it is written.
            if (format[at + 1] == 's' && next != arguments.end()) {
                // Recorded before the append, while the size is still the argument's start: "'%s'"
                // with "abc" gives {1, 3}.
                FArguments.push_back({FMessage.size(), next->size()});
                FMessage += *next++;
                ++at;
                continue;
            }
        }
        FMessage += format[at];
    }
}
