#include "TableAnnouncement.h"

namespace {

// Russian counts take one of three forms: 1, 21, 101 строка; 2–4, 22–24 строки; 5–20, 25–30,
// 111–114 строк.
const char* Lines(int count)
{
    const int lastTwo = count % 100;
    const int last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 14) return "строк";
    if (last == 1) return "строка";
    if (last >= 2 && last <= 4) return "строки";
    return "строк";
}

} // namespace

std::string TableAnnouncement(int lines)
{
    if (lines <= 0) return "Таблица пуста";
    return "Таблица: " + std::to_string(lines) + " " + Lines(lines);
}
