#pragma once

#include "TMemoLinesBase.h"

#include <memory>

class TControl;

// The lines of a text area: its own text, so the user's typing shows here too. Each platform
// keeps the text and shows it its own way (TTextArea, in its TMemoLines.cpp); once the text
// area is gone the list is empty and refuses new lines.
class TMemoLines final : public TMemoLinesBase {
public:
    explicit TMemoLines(const TControl& memo);
    ~TMemoLines() override;

    bool HasRoomFor(std::int64_t lineCount, std::int64_t textBytes) const override;

private:
    struct TTextArea;

    bool HasTextArea() const override;
    bool TextEmpty() const override;
    int TextLineCount() const override;
    std::optional<std::string> TextLine(int index) const override;
    void ClearText() override;
    void AppendText(std::string_view line, bool afterBreak) override;
    void UpdateBegun() override;
    void UpdateEnded() override;
    void ShowEnd() override;

    std::unique_ptr<TTextArea> FTextArea;
};
