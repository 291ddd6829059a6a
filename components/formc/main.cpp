// formc: compiles a form description into the binary form stream, failing the build on any fault.
//   formc FORM_CLASS INPUT.form OUTPUT [HANDLER...]
//   formc --bindings HEADER FORM_CLASS INPUT.form OUTPUT
// The first checks the form's events against the handlers given; the second takes the
// handlers from the form and writes HEADER, which binds each control the form makes to the
// form class's field of that name and class, and each handler to its method of that name, so
// that the names live in the form alone and a missing or mistyped one fails to compile.
#include "EFormError.h"
#include "FormClasses.h"
#include "FormStreamWriting.h"
#include "FormValidation.h"
#include "TFormTextParser.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// The system's reason for the last failed call, for the message.
std::string Reason()
{
    return errno != 0 ? std::string(": ") + std::strerror(errno) : std::string();
}

struct TCloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Through stdio, which reports a failed read: a stream opens a directory and reads it as empty.
std::string ReadFile(const std::string& path)
{
    errno = 0;
    const std::unique_ptr<std::FILE, TCloseFile> file(std::fopen(path.c_str(), "rb"));
    if (!file) throw EFormError(path + ": cannot be read" + Reason());
    std::string text;
    char buffer[1 << 16];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) text.append(buffer, count);
    if (std::ferror(file.get())) throw EFormError(path + ": cannot be read" + Reason());
    return text;
}

// Writes beside the output and replaces it only when the bytes differ, so that an unchanged
// form rebuilds nothing that depends on it. The bytes are known written only once the file
// is closed; on any failure the temporary goes, so that no half-written form is left.
void WriteIfChanged(const std::string& path, const std::string& bytes)
{
    if (std::filesystem::exists(path) && ReadFile(path) == bytes) return;
    const std::string temporary = path + ".tmp";
    try {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw EFormError(temporary + ": cannot be created" + Reason());
        errno = 0;
        out << bytes;
        out.close();
        if (!out) throw EFormError(temporary + ": cannot be written" + Reason());
        std::filesystem::rename(temporary, path);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

// C++'s keywords and alternative tokens.
constexpr std::string_view Keywords[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
    "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
    "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
    "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
    "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
    "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
    "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
};

// Why no method of the form class can have this name, or nothing when one can: the header
// would call it, and fail to compile far from the form.
std::string_view NotAMethodName(std::string_view name)
{
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.empty() || !letter(name[0]) ||
        !std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || digit(c); }))
        return "is not a C++ identifier";
    if (std::find(std::begin(Keywords), std::end(Keywords), name) != std::end(Keywords)) return "is a C++ keyword";
    // Such names may be the compiler's own macros (__LINE__) or keywords (_Pragma).
    if (name.find("__") != std::string_view::npos ||
        (name.size() > 1 && name[0] == '_' && name[1] >= 'A' && name[1] <= 'Z'))
        return "is reserved to the C++ implementation";
    return {};
}

// The handlers the form's events name, each once, in the order they first appear; each must
// be a name a method can have.
void CollectHandlers(const TFormObject& object, bool isRoot, const std::string& input,
                     std::vector<std::string>& handlers)
{
    if (const TClassInfo* info = isRoot ? FormSchema.Form : FormSchema.FindControl(object.ClassName))
        for (const TFormProperty& property : object.Properties) {
            const TPropertyInfo* propertyInfo = info->FindProperty(property.Name);
            const auto* name = std::get_if<TFormIdent>(&property.Value);
            if (!propertyInfo || propertyInfo->Kind != TPropertyKind::Event || !name) continue;
            if (const std::string_view why = NotAMethodName(name->Name); !why.empty())
                throw EFormError(input + ":" + std::to_string(property.Where.Line) + ":" +
                                 std::to_string(property.Where.Column) + ": " + object.Name + ": handler '" +
                                 name->Name + "' " + std::string(why));
            if (std::find(handlers.begin(), handlers.end(), name->Name) == handlers.end())
                handlers.push_back(name->Name);
        }
    for (const TFormObject& child : object.Children) CollectHandlers(child, false, input, handlers);
}

void AddFields(const TFormObject& object, std::string& header)
{
    for (const TFormObject& child : object.Children) {
        header += "            Field<" + child.ClassName + ">(\"" + child.Name + "\", form." + child.Name + "),\n";
        AddFields(child, header);
    }
}

std::string BindingsHeader(const TFormObject& form, const std::string& formClass, const std::string& input,
                           const std::vector<std::string>& handlers)
{
    std::string header = "// Made by formc from " + std::filesystem::path(input).filename().string() +
                         ": its controls bound to " + formClass + "'s fields, its events' handlers to its methods.\n"
                         "#pragma once\n\n#include \"FormClasses.h\"\n#include \"TFormBindings.h\"\n\n"
                         "template <class T>\nTFormBindings " + formClass + "Bindings(T& form)\n{\n"
                         "    return {\n        {\n";
    AddFields(form, header);
    header += "        },\n        {\n";
    for (const std::string& handler : handlers)
        header += "            {\"" + handler + "\", [&form](TObject* Sender) { form." + handler + "(Sender); }},\n";
    return header + "        },\n    };\n}\n";
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string header;
    if (arguments.size() >= 2 && arguments[0] == "--bindings") {
        header = arguments[1];
        arguments.erase(arguments.begin(), arguments.begin() + 2);
        if (arguments.size() != 3) arguments.clear();
    }
    if (arguments.size() < 3) {
        std::cerr << "usage: formc FORM_CLASS INPUT.form OUTPUT [HANDLER...]\n"
                     "       formc --bindings HEADER FORM_CLASS INPUT.form OUTPUT\n";
        return 2;
    }
    try {
        const std::string& formClass = arguments[0];
        const std::string& input = arguments[1];
        const std::string text = ReadFile(input);
        const TFormObject form = TFormTextParser(text, input).Parse();
        std::vector<std::string> handlers(arguments.begin() + 3, arguments.end());
        if (!header.empty()) CollectHandlers(form, true, input, handlers);
        ValidateForm(form, FormSchema, formClass, handlers, input);
        WriteIfChanged(arguments[2], WriteFormStream(form));
        if (!header.empty()) WriteIfChanged(header, BindingsHeader(form, formClass, input, handlers));
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
