#pragma once

#include "Exception.h"

#include <cstdint>

// A number whose table is too long to be built and shown.
class ENumberTooLarge : public Exception {
public:
    ENumberTooLarge(std::int32_t number, std::int32_t largest);
};
