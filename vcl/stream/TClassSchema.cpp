#include "TClassSchema.h"

#include "EFormError.h"
#include "FormStreamFormat.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using K = TPropertyKind;

// Places and sizes in 16 bits, so that a place plus a size never overflows Qt's int geometry;
// fonts no taller than any screen.
constexpr std::int32_t MinPlace = -32768;
constexpr std::int32_t MaxPlace = 32767;
constexpr std::int32_t MaxSize = 32767;
constexpr std::int32_t MaxFontHeight = 1000;

const std::vector<std::string_view>& Colors()
{
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> result;
        for (const TColorInfo& color : AllColorInfo()) result.push_back(color.Name);
        return result;
    }();
    return names;
}

const char* KindName(TPropertyKind kind)
{
    switch (kind) {
    case K::Integer: return "an integer";
    case K::String: return "a string";
    case K::Boolean: return "True or False";
    case K::Enum: return "an identifier";
    case K::Set: return "a set";
    case K::Strings: return "a list of strings";
    case K::Event: return "a handler's name";
    case K::Component: return "a component's name";
    }
    return "a value";
}

bool HasKind(const TFormValue& value, TPropertyKind kind)
{
    switch (kind) {
    case K::Integer: return std::holds_alternative<std::int32_t>(value);
    case K::String: return std::holds_alternative<std::string>(value);
    case K::Boolean: return std::holds_alternative<bool>(value);
    case K::Enum:
    case K::Event:
    case K::Component: return std::holds_alternative<TFormIdent>(value);
    case K::Set: return std::holds_alternative<TFormSet>(value);
    case K::Strings: return std::holds_alternative<TFormStrings>(value);
    }
    return false;
}

bool Contains(const std::vector<std::string_view>& values, std::string_view value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

class TValidator {
public:
    TValidator(std::string_view formClass, const std::vector<std::string>& handlers, std::string_view source)
        : FFormClass(formClass), FHandlers(handlers), FSource(source)
    {
    }

    // Before anything else, so that neither this check nor the builder after it recurses
    // deeper than the reader would.
    void Depth(const TFormObject& object, int depth) const
    {
        if (depth > FormStream::MaxDepth)
            Fail(object, object.Where, "objects nested deeper than " + std::to_string(FormStream::MaxDepth));
        for (const TFormObject& child : object.Children) Depth(child, depth + 1);
    }

    void Object(const TFormObject& object, bool isRoot)
    {
        const std::string_view className = isRoot ? std::string_view("TForm") : std::string_view(object.ClassName);
        if (isRoot && object.ClassName != FFormClass)
            Fail(object, object.Where,
                 "the form is of class '" + object.ClassName + "', expected '" + std::string(FFormClass) + "'");
        const TClassInfo* info = FindClassInfo(className);
        if (!info || info->Name == "TControl" || (!isRoot && InheritsFrom(*info, "TForm")))
            Fail(object, object.Where, "unknown control class '" + object.ClassName + "'");
        if (!FNames.insert(object.Name).second)
            Fail(object, object.Where, "a second object named '" + object.Name + "'");
        FClassOf.emplace(object.Name, object.ClassName);

        std::set<std::string> seen;
        for (const TFormProperty& property : object.Properties) {
            const TPropertyInfo* propertyInfo = FindPropertyInfo(*info, property.Name);
            if (!propertyInfo)
                Fail(object, property.Where, object.ClassName + " has no property '" + property.Name + "'");
            if (!seen.insert(property.Name).second)
                Fail(object, property.Where, "property '" + property.Name + "' set twice");
            Value(object, property, *propertyInfo);
        }
        if (!object.Children.empty() && !info->HoldsChildren)
            Fail(object.Children.front(), object.Children.front().Where,
                 "a " + std::string(info->Name) + " cannot hold other controls");
        for (const TFormObject& child : object.Children) Object(child, false);
    }

    // A reference may name an object that comes later in the form, so the references are
    // checked once every object has been seen.
    void References() const
    {
        for (const TReference& reference : FReferences) {
            const auto found = FClassOf.find(reference.Target);
            if (found == FClassOf.end())
                Fail(reference.Object, reference.Where, "'" + reference.Target + "' is not a component of the form");
            if (!Contains(reference.Info->Values, found->second))
                Fail(reference.Object, reference.Where,
                     std::string(reference.Info->Name) + " cannot name '" + reference.Target + "', a " + found->second);
        }
    }

private:
    struct TReference {
        std::string Object;
        TFormPosition Where;
        const TPropertyInfo* Info;
        std::string Target;
    };

    void Value(const TFormObject& object, const TFormProperty& property, const TPropertyInfo& info)
    {
        if (!HasKind(property.Value, info.Kind))
            Fail(object, property.Where, "property '" + property.Name + "' takes " + KindName(info.Kind));
        if (info.Kind == K::Integer) {
            const std::int32_t value = std::get<std::int32_t>(property.Value);
            if (value < info.Min || value > info.Max)
                Fail(object, property.Where, "property '" + property.Name + "' takes an integer from " +
                                                 std::to_string(info.Min) + " to " + std::to_string(info.Max));
        } else if (info.Kind == K::Enum) {
            const std::string& name = std::get<TFormIdent>(property.Value).Name;
            if (!Contains(info.Values, name))
                Fail(object, property.Where, "'" + name + "' is not a value of " + property.Name);
        } else if (info.Kind == K::Set) {
            for (const std::string& member : std::get<TFormSet>(property.Value).Members)
                if (!Contains(info.Values, member))
                    Fail(object, property.Where, "'" + member + "' is not a member of " + property.Name);
        } else if (info.Kind == K::Event) {
            const std::string& name = std::get<TFormIdent>(property.Value).Name;
            if (std::find(FHandlers.begin(), FHandlers.end(), name) == FHandlers.end())
                Fail(object, property.Where, std::string(FFormClass) + " has no handler '" + name + "'");
        } else if (info.Kind == K::Component) {
            FReferences.push_back({object.Name, property.Where, &info, std::get<TFormIdent>(property.Value).Name});
        }
    }

    // Names the object too: a form read from its binary stream has no lines to point at.
    [[noreturn]] void Fail(const TFormObject& object, const TFormPosition& where, const std::string& what) const
    {
        Fail(object.Name, where, what);
    }

    [[noreturn]] void Fail(const std::string& object, const TFormPosition& where, const std::string& what) const
    {
        std::string message(FSource);
        if (where.Line > 0) message += ":" + std::to_string(where.Line) + ":" + std::to_string(where.Column);
        throw EFormError(message + ": " + object + ": " + what);
    }

    std::string_view FFormClass;
    const std::vector<std::string>& FHandlers;
    std::string_view FSource;
    std::set<std::string> FNames;
    std::map<std::string, std::string> FClassOf;
    std::vector<TReference> FReferences;
};

} // namespace

const std::vector<TClassInfo>& AllClassInfo()
{
    static const std::vector<TClassInfo> classes = {
        {"TControl", "", {
            {"Left", K::Integer, {}, MinPlace, MaxPlace},
            {"Top", K::Integer, {}, MinPlace, MaxPlace},
            {"Width", K::Integer, {}, 0, MaxSize},
            {"Height", K::Integer, {}, 0, MaxSize},
            {"Color", K::Enum, Colors()},
            {"ParentFont", K::Boolean, {}},
            {"Font.Charset", K::Enum, {"DEFAULT_CHARSET", "ANSI_CHARSET", "RUSSIAN_CHARSET"}},
            {"Font.Color", K::Enum, Colors()},
            {"Font.Height", K::Integer, {}, -MaxFontHeight, MaxFontHeight},
            {"Font.Name", K::String, {}},
            {"Font.Style", K::Set, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}},
        }},
        {"TForm", "TControl", {
            {"Caption", K::String, {}},
            {"ClientWidth", K::Integer, {}, 0, MaxSize},
            {"ClientHeight", K::Integer, {}, 0, MaxSize},
            {"BorderStyle", K::Enum, {"bsSingle", "bsSizeable"}},
            {"BorderIcons", K::Set, {"biSystemMenu", "biMinimize", "biMaximize"}},
            {"PixelsPerInch", K::Integer, {}, 1, MaxSize},
            {"TextHeight", K::Integer, {}, 0, MaxSize},
        }, true},
        {"TLabel", "TControl", {
            {"Caption", K::String, {}},
            {"FocusControl", K::Component, {"TEdit", "TButton", "TMemo"}},
        }},
        {"TEdit", "TControl", {
            {"Text", K::String, {}},
            {"TabOrder", K::Integer, {}, 0, MaxSize},
        }},
        {"TButton", "TControl", {
            {"Caption", K::String, {}},
            {"TabOrder", K::Integer, {}, 0, MaxSize},
            {"OnClick", K::Event, {}},
        }},
        {"TMemo", "TControl", {
            {"Lines.Strings", K::Strings, {}},
            {"TabOrder", K::Integer, {}, 0, MaxSize},
        }},
    };
    return classes;
}

const TClassInfo* FindClassInfo(std::string_view className)
{
    for (const TClassInfo& info : AllClassInfo())
        if (info.Name == className) return &info;
    return nullptr;
}

const TPropertyInfo* FindPropertyInfo(const TClassInfo& info, std::string_view property)
{
    for (const TClassInfo* current = &info; current; current = FindClassInfo(current->Parent))
        for (const TPropertyInfo& candidate : current->Properties)
            if (candidate.Name == property) return &candidate;
    return nullptr;
}

bool InheritsFrom(const TClassInfo& info, std::string_view ancestor)
{
    for (const TClassInfo* current = &info; current; current = FindClassInfo(current->Parent))
        if (current->Name == ancestor) return true;
    return false;
}

const std::vector<TColorInfo>& AllColorInfo()
{
    using S = TSystemColor;
    static const std::vector<TColorInfo> colors = {
        {"clBtnFace", S::BtnFace, 0},
        {"clBtnText", S::BtnText, 0},
        {"clWindow", S::Window, 0},
        {"clWindowText", S::WindowText, 0},
        {"clHighlight", S::Highlight, 0},
        {"clHighlightText", S::HighlightText, 0},
        {"clBlack", S::None, 0x000000},
        {"clWhite", S::None, 0xFFFFFF},
        {"clRed", S::None, 0xFF0000},
        {"clGreen", S::None, 0x008000},
        {"clBlue", S::None, 0x0000FF},
        {"clGray", S::None, 0x808080},
    };
    return colors;
}

const TColorInfo* FindColorInfo(std::string_view name)
{
    for (const TColorInfo& color : AllColorInfo())
        if (color.Name == name) return &color;
    return nullptr;
}

const std::vector<std::string_view>& ColorNames()
{
    return Colors();
}

void ValidateForm(const TFormObject& root, std::string_view formClass, const std::vector<std::string>& handlers,
                  std::string_view source)
{
    TValidator validator(formClass, handlers, source);
    validator.Depth(root, 1);
    validator.Object(root, true);
    validator.References();
}
