#pragma once

#include "TArgumentSpan.h"

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Base of the program's own failures: a message meant for the user, and where in it the
// texts it quotes stand, so that a display can keep outside text from rearranging its words.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    // The message of a format whose each "%s" takes the next argument ("%%" is a "%").
    Exception(std::string_view format, std::initializer_list<std::string_view> arguments);

    const std::string& Message() const noexcept { return FMessage; }
    const std::vector<TArgumentSpan>& Arguments() const noexcept { return FArguments; }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
    std::vector<TArgumentSpan> FArguments;
};
