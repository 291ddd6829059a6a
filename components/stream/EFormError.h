#pragma once

#include "Exception.h"

// A form description or form stream that cannot be read; the message says what and where.
class EFormError : public Exception {
public:
    using Exception::Exception;
};
