/*
 * Reads a binary form stream into a tree of form objects by recursive descent, with methods that
 * follow the grammar's rules. They share one position, FAt, which moves forward as bytes are
 * taken, so the order of the calls is the order of the format. The first error throws EFormError
 * with the current offset, and no partial tree is returned.
 */
#include "FormStreamReading.h"

#include "EFormError.h"
#include "FormStreamFormat.h"
#include "Utf8.h"

namespace {

using FormStream::TValueTag;

class TReader {
public:
    explicit TReader(std::string_view bytes) : FBytes(bytes) {}

    TFormObject Stream()
    {
        if (FBytes.substr(0, FormStream::Signature.size()) != FormStream::Signature)
            Fail("not a form stream: the signature TPF0 is missing");
        FAt = FormStream::Signature.size();
        TFormObject root = Object(1);
        if (FAt != FBytes.size()) Fail("bytes after the end of the form");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw EFormError("form stream, offset " + std::to_string(FAt) + ": " + what);
    }

    std::uint8_t Byte()
    {
        if (FAt >= FBytes.size()) Fail("the stream ends too early");
        return static_cast<std::uint8_t>(FBytes[FAt++]);
    }

    std::string_view Bytes(std::size_t count)
    {
        // FAt never passes the end, so the subtraction cannot wrap, whereas FAt + count might.
        if (count > FBytes.size() - FAt) Fail("the stream ends too early");
        const std::string_view bytes = FBytes.substr(FAt, count);
        FAt += count;
        return bytes;
    }

    std::uint32_t UInt32()
    {
        std::uint32_t value = 0;
        // The lowest byte comes first: 2C 01 00 00 gives 0x2C + 0x100 = 300.
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
        return value;
    }

    // Any byte passes here, listed in the enum or not; Value refuses the unknown ones.
    TValueTag Tag() { return static_cast<TValueTag>(Byte()); }

    // An empty name is the end marker.
    std::string Name() { return std::string(Bytes(Byte())); }

    std::string RequiredName(const char* what)
    {
        std::string name = Name();
        if (name.empty()) Fail(std::string("expected ") + what);
        return name;
    }

    std::string String()
    {
        const std::uint32_t length = UInt32();
        // Checked before the bytes are taken, so a corrupt length is reported as such and not as
        // an early end.
        if (length > FormStream::MaxStringLength) Fail("string too long");
        const std::size_t start = FAt;
        const std::string_view text = Bytes(length);
        if (const std::size_t valid = Utf8ValidPrefix(text); valid != text.size()) {
            // Bytes has already moved past the string; going back makes the error name the first
            // invalid byte.
            FAt = start + valid;
            Fail("string not UTF-8");
        }
        return std::string(text);
    }

    TFormObject Object(int depth)
    {
        // The form is depth 1, so a 33rd level is refused before it is read, which bounds the
        // recursion.
        if (depth > FormStream::MaxDepth) Fail("objects nested too deep");
        TFormObject object;
        object.ClassName = RequiredName("a class name");
        object.Name = RequiredName("an object name");
        // The name must be taken before Value runs, since the value's tag follows it directly. The
        // empty name that ends the loop is the properties' End.
        for (std::string name = Name(); !name.empty(); name = Name())
            object.Properties.push_back({std::move(name), Value(), {}});
        // Only looks at the byte: a child starts with the length of its class name, which is not
        // zero, and Object must still read it. When the input runs out, the loop stops and Byte
        // below reports it.
        while (FAt < FBytes.size() && FBytes[FAt] != static_cast<char>(FormStream::End))
            object.Children.push_back(Object(depth + 1));
        if (Byte() != FormStream::End) Fail("expected the end of the children");
        return object;
    }

    TFormValue Value()
    {
        const std::size_t tagAt = FAt;
        switch (Tag()) {
        case TValueTag::Int32:
            // Read unsigned, then taken as two's complement: FF FF FF FF is -1.
            return static_cast<std::int32_t>(UInt32());
        case TValueTag::String:
            return String();
        case TValueTag::Ident:
            return TFormIdent{RequiredName("an identifier")};
        case TValueTag::False:
            return false;
        case TValueTag::True:
            return true;
        case TValueTag::Set: {
            TFormSet set;
            for (std::string member = Name(); !member.empty(); member = Name())
                set.Members.push_back(std::move(member));
            return set;
        }
        case TValueTag::List: {
            TFormStrings strings;
            // Each string carries its own tag, so an empty string is a line of the list and only
            // Null ends it.
            for (auto tag = Tag(); tag != TValueTag::Null; tag = Tag()) {
                if (tag != TValueTag::String) Fail("a string list holds only strings");
                strings.Lines.push_back(String());
            }
            return strings;
        }
        case TValueTag::Null:
            break;
        }
        // Null, which is no value by itself, and unlisted tags arrive here. Stepping back makes
        // the offset point at the tag.
        FAt = tagAt;
        Fail("unknown value tag " + std::to_string(static_cast<unsigned char>(FBytes[tagAt])));
    }

    std::string_view FBytes;
    std::size_t FAt = 0;
};

} // namespace

TFormObject ReadFormStream(std::string_view bytes)
{
    return TReader(bytes).Stream();
}
