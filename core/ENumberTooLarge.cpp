/*
 * Joins both numbers into one finished message and records no argument span.
 */
#include "ENumberTooLarge.h"

#include "IntToStr.h"

ENumberTooLarge::ENumberTooLarge(std::int32_t number, std::int32_t largest)
    : Exception("Число " + IntToStr(number) + " слишком велико: таблица строится не дальше " +
                IntToStr(largest))
{
}
