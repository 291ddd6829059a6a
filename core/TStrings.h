#pragma once

#include "CanAllocate.h"

#include <cstdint>
#include <string>
#include <string_view>

// An ordered list of text lines (UTF-8), whatever holds them.
// Add appends one line after the last. A list that shows its lines as text, as a text area
// does, splits an added text at its line breaks (CR, LF or CR LF) the way a platform's edit
// control does, so Count() then grows by one more than the text has breaks; TStringList keeps
// the text as one line, breaks and all.
class TStrings {
public:
    virtual ~TStrings() = default;

    // Afterwards the list is empty.
    virtual void Clear() = 0;
    virtual void Add(std::string_view line) = 0;
    virtual int Count() const = 0;
    // Throws std::out_of_range outside 0 .. Count() - 1.
    virtual std::string operator[](int index) const = 0;

    // Whether there is room for this many lines of this many bytes in all (line breaks not
    // counted) in place of what the list holds: asked before a change that must not stop
    // halfway. It asks for the memory, never changing the list. By default a line costs its
    // text and a string of its own.
    virtual bool HasRoomFor(std::int64_t lineCount, std::int64_t textBytes) const
    {
        return CanAllocateSize(textBytes + lineCount * 2 * std::int64_t{sizeof(std::string)});
    }

    // Brackets a run of changes that its viewer may take as one; the brackets nest.
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}

protected:
    TStrings() = default;
    TStrings(const TStrings&) = default;
    TStrings& operator=(const TStrings&) = default;
};

// One update of a list for as long as it lives, so the update ends even if a change throws.
class TUpdateScope {
public:
    explicit TUpdateScope(TStrings& lines) : FLines(lines) { FLines.BeginUpdate(); }
    ~TUpdateScope() { FLines.EndUpdate(); }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;

private:
    TStrings& FLines;
};
