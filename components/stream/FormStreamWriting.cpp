#include "FormStreamWriting.h"

#include "EFormError.h"
#include "FormStreamFormat.h"
#include "Utf8.h"

namespace {

using FormStream::TValueTag;

class TWriter {
public:
    std::string FBytes{FormStream::Signature};

    void Object(const TFormObject& object, int depth)
    {
        if (depth > FormStream::MaxDepth)
            throw EFormError(object.Name + ": objects nested deeper than " + std::to_string(FormStream::MaxDepth));
        Name(object.ClassName);
        Name(object.Name);
        for (const TFormProperty& property : object.Properties) {
            Name(property.Name);
            std::visit([this](const auto& value) { Value(value); }, property.Value);
        }
        End();
        for (const TFormObject& child : object.Children) Object(child, depth + 1);
        End();
    }

private:
    void Byte(std::uint8_t byte) { FBytes += static_cast<char>(byte); }
    void Tag(TValueTag tag) { Byte(static_cast<std::uint8_t>(tag)); }
    void End() { Byte(FormStream::End); }

    void UInt32(std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
    }

    void Name(const std::string& name)
    {
        if (name.empty() || name.size() > FormStream::MaxNameLength)
            throw EFormError("name '" + name.substr(0, 32) + (name.size() > 32 ? "\u2026" : "") +
                             "' must have 1 to 255 bytes");
        Byte(static_cast<std::uint8_t>(name.size()));
        FBytes += name;
    }

    void String(const std::string& text)
    {
        if (text.size() > FormStream::MaxStringLength) throw EFormError("string longer than a form may hold");
        if (Utf8ValidPrefix(text) != text.size()) throw EFormError("string not UTF-8");
        Tag(TValueTag::String);
        UInt32(static_cast<std::uint32_t>(text.size()));
        FBytes += text;
    }

    void Value(std::int32_t value)
    {
        Tag(TValueTag::Int32);
        UInt32(static_cast<std::uint32_t>(value));
    }
    void Value(const std::string& text) { String(text); }
    void Value(const TFormIdent& ident)
    {
        Tag(TValueTag::Ident);
        Name(ident.Name);
    }
    void Value(bool value) { Tag(value ? TValueTag::True : TValueTag::False); }
    void Value(const TFormSet& set)
    {
        Tag(TValueTag::Set);
        for (const std::string& member : set.Members) Name(member);
        End();
    }
    void Value(const TFormStrings& strings)
    {
        Tag(TValueTag::List);
        for (const std::string& line : strings.Lines) String(line);
        Tag(TValueTag::Null);
    }
};

} // namespace

std::string WriteFormStream(const TFormObject& root)
{
    TWriter writer;
    writer.Object(root, 1);
    return std::move(writer.FBytes);
}
