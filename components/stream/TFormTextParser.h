#pragma once

#include "TFormObject.h"

#include <string>
#include <string_view>

// Reads the text form of a form description:
//   object Name: TClass
//     Left = 8
//     Caption = 'Text'
//     Font.Style = [fsBold]
//     Lines.Strings = ('one' 'two')
//     object Child: TClass ... end
//   end
// Raises EFormError with "file:line:column: what" for anything else, and for what the stream
// reader would refuse: objects nested deeper than FormStream::MaxDepth, names or strings
// longer than it takes, strings that are not UTF-8.
class TFormTextParser {
public:
    TFormTextParser(std::string_view text, std::string fileName);

    TFormObject Parse();

private:
    enum class TTokenKind { Identifier, Integer, String, Symbol, EndOfText };
    struct TToken {
        TTokenKind Kind = TTokenKind::EndOfText;
        std::string Text;
        int Line = 1;
        int Column = 1;
    };

    TFormObject ParseObject(int depth);
    TFormValue ParseValue();
    void Next();
    void Expect(TTokenKind kind, std::string_view text, std::string_view what);
    [[noreturn]] void Fail(const TToken& at, std::string_view what) const;
    void SkipBlanks();
    TToken ReadToken();
    TToken ReadString(TToken token);

    std::string_view FText;
    std::string FFileName;
    std::size_t FAt = 0;
    int FLine = 1;
    int FColumn = 1;
    TToken FToken;
};
