#pragma once

#include <concepts>
#include <ostream>
#include <string>

// The base of a table-driven test's rows: a row is named, printed and listed by its name.
struct TTableRow {
    const char* name;
};

template <std::derived_from<TTableRow> Row>
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

inline const auto RowName = [](const auto& row) { return std::string(row.param.name); };
