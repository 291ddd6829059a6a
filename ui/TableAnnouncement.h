#pragma once

#include <string>

// What a screen-reader user hears once a press has filled the table: how many lines it
// holds, «Таблица: 21 строка», or that it is empty.
std::string TableAnnouncement(int lines);
