#include "TFormTextParser.h"

#include "EFormError.h"
#include "FormStreamFormat.h"
#include "Utf8.h"

#include <charconv>
#include <cstdio>

namespace {

bool IsIdentifierStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsIdentifierPart(char c)
{
    return IsIdentifierStart(c) || (c >= '0' && c <= '9') || c == '.';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

TFormTextParser::TFormTextParser(std::string_view text, std::string fileName)
    : FText(text), FFileName(std::move(fileName))
{
}

TFormObject TFormTextParser::Parse()
{
    Next();
    TFormObject root = ParseObject(1);
    if (FToken.Kind != TTokenKind::EndOfText) Fail(FToken, "text after the last 'end'");
    return root;
}

TFormObject TFormTextParser::ParseObject(int depth)
{
    if (FToken.Kind != TTokenKind::Identifier || FToken.Text != "object") Fail(FToken, "expected 'object'");
    if (depth > FormStream::MaxDepth)
        Fail(FToken, "objects nested deeper than " + std::to_string(FormStream::MaxDepth));
    TFormObject object;
    object.Where = {FToken.Line, FToken.Column};
    Next();
    if (FToken.Kind != TTokenKind::Identifier) Fail(FToken, "expected the object's name");
    object.Name = FToken.Text;
    Next();
    Expect(TTokenKind::Symbol, ":", "expected ':' after the object's name");
    if (FToken.Kind != TTokenKind::Identifier) Fail(FToken, "expected the object's class");
    object.ClassName = FToken.Text;
    Next();

    while (!(FToken.Kind == TTokenKind::Identifier && FToken.Text == "end")) {
        if (FToken.Kind == TTokenKind::Identifier && FToken.Text == "object") {
            object.Children.push_back(ParseObject(depth + 1));
            continue;
        }
        if (FToken.Kind != TTokenKind::Identifier) Fail(FToken, "expected a property, 'object' or 'end'");
        TFormProperty property{FToken.Text, {}, {FToken.Line, FToken.Column}};
        Next();
        Expect(TTokenKind::Symbol, "=", "expected '=' after the property's name");
        property.Value = ParseValue();
        object.Properties.push_back(std::move(property));
    }
    Next();
    return object;
}

TFormValue TFormTextParser::ParseValue()
{
    const TToken token = FToken;
    Next();
    switch (token.Kind) {
    case TTokenKind::Integer: {
        std::int32_t value = 0;
        const auto result = std::from_chars(token.Text.data(), token.Text.data() + token.Text.size(), value);
        if (result.ec != std::errc() || result.ptr != token.Text.data() + token.Text.size())
            Fail(token, "integer out of range");
        return value;
    }
    case TTokenKind::String:
        return token.Text;
    case TTokenKind::Identifier:
        if (token.Text == "object" || token.Text == "end") break;
        if (token.Text == "True") return true;
        if (token.Text == "False") return false;
        return TFormIdent{token.Text};
    case TTokenKind::Symbol:
        if (token.Text == "[") {
            TFormSet set;
            while (!(FToken.Kind == TTokenKind::Symbol && FToken.Text == "]")) {
                if (!set.Members.empty()) Expect(TTokenKind::Symbol, ",", "expected ',' or ']'");
                if (FToken.Kind != TTokenKind::Identifier) Fail(FToken, "expected a set member");
                set.Members.push_back(FToken.Text);
                Next();
            }
            Next();
            return set;
        }
        if (token.Text == "(") {
            TFormStrings strings;
            while (!(FToken.Kind == TTokenKind::Symbol && FToken.Text == ")")) {
                if (FToken.Kind != TTokenKind::String) Fail(FToken, "expected a string or ')'");
                strings.Lines.push_back(FToken.Text);
                Next();
            }
            Next();
            return strings;
        }
        break;
    case TTokenKind::EndOfText:
        break;
    }
    Fail(token, "expected a value");
}

void TFormTextParser::Next()
{
    FToken = ReadToken();
}

void TFormTextParser::Expect(TTokenKind kind, std::string_view text, std::string_view what)
{
    if (FToken.Kind != kind || FToken.Text != text) Fail(FToken, what);
    Next();
}

void TFormTextParser::Fail(const TToken& at, std::string_view what) const
{
    throw EFormError(FFileName + ":" + std::to_string(at.Line) + ":" + std::to_string(at.Column) + ": " +
                     std::string(what));
}

void TFormTextParser::SkipBlanks()
{
    while (FAt < FText.size()) {
        const char c = FText[FAt];
        if (c == '\n') {
            ++FLine;
            FColumn = 1;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++FColumn;
        } else {
            return;
        }
        ++FAt;
    }
}

TFormTextParser::TToken TFormTextParser::ReadToken()
{
    SkipBlanks();
    TToken token{TTokenKind::EndOfText, {}, FLine, FColumn};
    if (FAt == FText.size()) return token;

    const std::size_t start = FAt;
    const char c = FText[FAt];
    if (c == '\'') return ReadString(token);
    if (IsIdentifierStart(c)) {
        while (FAt < FText.size() && IsIdentifierPart(FText[FAt])) ++FAt;
        token.Kind = TTokenKind::Identifier;
        // Every identifier ends up as a name in the stream. Only its start is echoed: the
        // name may be megabytes long.
        if (FAt - start > FormStream::MaxNameLength)
            Fail(token, "name '" + std::string(FText.substr(start, 32)) + "…' longer than " +
                            std::to_string(FormStream::MaxNameLength) + " bytes");
    } else if (IsDigit(c) || (c == '-' && FAt + 1 < FText.size() && IsDigit(FText[FAt + 1]))) {
        ++FAt;
        while (FAt < FText.size() && IsDigit(FText[FAt])) ++FAt;
        token.Kind = TTokenKind::Integer;
    } else if (std::string_view(":=[](),").find(c) != std::string_view::npos) {
        ++FAt;
        token.Kind = TTokenKind::Symbol;
    } else {
        Fail(token, "unexpected character");
    }
    token.Text = FText.substr(start, FAt - start);
    FColumn += static_cast<int>(FAt - start);
    return token;
}

// A quoted string; two quotes stand for one. Columns count characters, not UTF-8 bytes.
// Refused as soon as it outgrows what the stream reader takes.
TFormTextParser::TToken TFormTextParser::ReadString(TToken token)
{
    token.Kind = TTokenKind::String;
    ++FAt;
    ++FColumn;
    while (true) {
        if (FAt == FText.size() || FText[FAt] == '\n') Fail(token, "string not closed on its line");
        const std::size_t length = Utf8SequenceLength(FText.substr(FAt));
        if (length == 0) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(FText[FAt]));
            Fail({TTokenKind::String, {}, FLine, FColumn},
                 std::string("byte ") + byte + " in a string is not UTF-8 (the form must be saved as UTF-8)");
        }
        if (FText[FAt] == '\'') {
            ++FAt;
            ++FColumn;
            if (FAt == FText.size() || FText[FAt] != '\'') return token;
        }
        token.Text += FText.substr(FAt, length);
        FAt += length;
        ++FColumn;
        if (token.Text.size() > FormStream::MaxStringLength)
            Fail(token, "string longer than " + std::to_string(FormStream::MaxStringLength) + " bytes");
    }
}
