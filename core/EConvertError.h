#pragma once

#include "Exception.h"

// A text that is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
