#pragma once

#include <string>
#include <string_view>

// An ordered list of text lines (UTF-8), whatever holds them.
class TStrings {
public:
    virtual ~TStrings() = default;

    virtual void Clear() = 0;
    virtual void Add(std::string_view line) = 0;
    virtual int Count() const = 0;
    // Throws std::out_of_range outside 0 .. Count() - 1.
    virtual std::string operator[](int index) const = 0;

    // Brackets a run of changes that its viewer may take as one.
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}

protected:
    TStrings() = default;
    TStrings(const TStrings&) = default;
    TStrings& operator=(const TStrings&) = default;
};
