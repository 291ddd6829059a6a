#pragma once

#include <cstdint>
#include <string_view>

// The binary form stream, shared by the form compiler and the reader.
//
//   stream   := Signature object
//   object   := name(class) name(object) property* End object* End
//   property := name value
//   name     := one length byte (1..255) then that many bytes; a zero length byte is End
//   value    := Int32 four bytes, little-endian, two's complement
//             | String length (four bytes, little-endian) then that many UTF-8 bytes
//             | Ident name
//             | False | True
//             | Set name* End
//             | List (String ...)* Null
namespace FormStream {

inline constexpr std::string_view Signature = "TPF0";
inline constexpr std::uint8_t End = 0;
inline constexpr std::size_t MaxNameLength = 255;
// Larger strings are refused by the reader: no form needs them, and a corrupt length
// must not make it allocate.
inline constexpr std::uint32_t MaxStringLength = 1 << 20;
// Objects nest at most this deep (the form is 1); the text parser, the stream reader and
// the schema check all refuse deeper nesting, so a form compiles only if it also loads.
inline constexpr int MaxDepth = 32;

enum class TValueTag : std::uint8_t {
    Null = 0,
    Int32 = 1,
    String = 2,
    Ident = 3,
    False = 4,
    True = 5,
    Set = 6,
    List = 7,
};

} // namespace FormStream
