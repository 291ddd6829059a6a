/*
 * Passes a finished message, so no argument span is recorded.
 */
#include "ENotEnoughMemory.h"

#include "IntToStr.h"

ENotEnoughMemory::ENotEnoughMemory(std::int32_t number)
    : Exception("Недостаточно памяти для таблицы до " + IntToStr(number))
{
}
