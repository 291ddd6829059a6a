#include "FormValidation.h"

#include "EFormError.h"
#include "FormStreamFormat.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using K = TPropertyKind;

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

bool Contains(std::span<const std::string_view> values, std::string_view value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

class TValidator {
public:
    TValidator(const TFormSchema& schema, std::string_view formClass, const std::vector<std::string>& handlers,
               std::string_view source)
        : FSchema(schema), FFormClass(formClass), FHandlers(handlers), FSource(source)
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
        if (isRoot && object.ClassName != FFormClass)
            Fail(object, object.Where,
                 "the form is of class '" + object.ClassName + "', expected '" + std::string(FFormClass) + "'");
        const TClassInfo* info = isRoot ? FSchema.Form : FSchema.FindControl(object.ClassName);
        if (!info) Fail(object, object.Where, "unknown control class '" + object.ClassName + "'");
        if (!FNames.insert(object.Name).second)
            Fail(object, object.Where, "a second object named '" + object.Name + "'");
        FClassOf.emplace(object.Name, TTarget{object.ClassName, info});

        std::set<std::string> seen;
        for (const TFormProperty& property : object.Properties) {
            const TPropertyInfo* propertyInfo = info->FindProperty(property.Name);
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
            for (const std::string_view required : reference.Info->Values)
                if (!found->second.Info->FindProperty(required))
                    Fail(reference.Object, reference.Where, std::string(reference.Info->Name) + " cannot name '" +
                                                                reference.Target + "', a " + found->second.ClassName);
        }
    }

private:
    struct TTarget {
        std::string ClassName;
        const TClassInfo* Info;
    };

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

    const TFormSchema& FSchema;
    std::string_view FFormClass;
    const std::vector<std::string>& FHandlers;
    std::string_view FSource;
    std::set<std::string> FNames;
    std::map<std::string, TTarget> FClassOf;
    std::vector<TReference> FReferences;
};

} // namespace

void ValidateForm(const TFormObject& root, const TFormSchema& schema, std::string_view formClass,
                  const std::vector<std::string>& handlers, std::string_view source)
{
    TValidator validator(schema, formClass, handlers, source);
    validator.Depth(root, 1);
    validator.Object(root, true);
    validator.References();
}
