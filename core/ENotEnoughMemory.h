#pragma once

#include "Exception.h"

#include <cstdint>

// A table that the memory left cannot hold; raised before the lines are touched.
class ENotEnoughMemory : public Exception {
public:
    explicit ENotEnoughMemory(std::int32_t number);
};
