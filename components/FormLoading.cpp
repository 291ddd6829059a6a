/*
 * Turns a form description held in a program resource into live controls. LoadForm has
 * ReadFormResource read and validate the description, then BuildForm takes one TBuilder through
 * properties, children, references and fields, in that order. Class names become C++ types through
 * TFormClasses::Visit, and values reach their setters through SetPublished. The other two entry
 * points give the same access by name to a single object.
 */
#include "FormLoading.h"

#include "EFormError.h"
#include "FormClasses.h"
#include "FormStreamReading.h"
#include "FormValidation.h"
#include "PublishedSetters.h"
#include "Resources.h"

#include <algorithm>
#include <optional>

namespace {

// Calls visit.template operator()<C>() for the class C of that name: a control's, or the form's.
template <class F>
void VisitClass(std::string_view className, F&& visit)
{
    // TForm is tested apart because the list behind TFormClasses holds controls alone.
    if (className == TForm::Class.Name) visit.template operator()<TForm>();
    else if (!TFormClasses::Visit(className, visit))
        throw EFormError("no control class '" + std::string(className) + "'");
}

class TBuilder {
public:
    TBuilder(TForm& form, const TFormBindings& bindings) : FForm(form), FBindings(bindings) {}

    // The form's own class is the program's; its properties are those of TForm.
    template <class T>
    void Properties(T& component, const TFormObject& description)
    {
        for (const TFormProperty& property : description.Properties) {
            // The result is dereferenced untested, so the name must be one that T's class
            // publishes; validation has to come first.
            const TPropertyKind kind = T::Class.FindProperty(property.Name)->Kind;
            TPublishedValue value;
            if (kind == TPropertyKind::Component) {
                // Once stored as a TComponent pointer the object's type is lost, so the setter
                // instantiated for T is stored beside it.
                FFixups.push_back({&component, &SetNamed<T>, &description, &property});
                continue;
            }
            if (kind == TPropertyKind::Event) value.Handler = Handler(std::get<TFormIdent>(property.Value).Name);
            else value.Value = property.Value;
            SetPublished<T>(component, property.Name, value);
        }
    }

    void Children(TControl& parent, const TFormObject& description)
    {
        for (const TFormObject& child : description.Children) {
            TFormClasses::Visit(child.ClassName, [&]<class T>() {
                auto control = std::make_unique<T>(&FForm);
                // Taken before the move below empties the pointer; the object itself stays at the
                // same address.
                T& created = *control;
                created.BeginLoading();
                FForm.InsertComponent(std::move(control));
                created.SetName(child.Name);
                created.SetParent(parent);
                Properties(created, child);
                created.PropertiesLoaded();
                // Depth first: a control has its own properties before its children are made, and
                // its Loaded runs after theirs.
                Children(created, child);
                // References to other components are still unset here, since Fixups runs after the
                // whole tree is built; the form's own Loaded comes after them.
                created.Loaded();
            });
        }
    }

    // A reference may name a control made after the one that holds it.
    void Fixups()
    {
        for (const TFixup& fixup : FFixups) {
            TPublishedValue value;
            // A name that finds nothing gives null, which fails the setter's dynamic_cast just as
            // a component of the wrong class does, and raises EFormError.
            value.Component = FForm.FindComponent(std::get<TFormIdent>(fixup.Property->Value).Name);
            fixup.Set(*fixup.Component, fixup.Property->Name, value);
        }
    }

    void Fields()
    {
        for (const TFormField& field : FBindings.Fields) {
            TComponent* component = FForm.FindComponent(field.Name);
            if (!component || !field.Assign(*component))
                throw EFormError("the form has no control '" + field.Name + "' of the field's class");
        }
    }

private:
    using TSetNamed = void (*)(TComponent& object, std::string_view name, const TPublishedValue& value);

    template <class T>
    static void SetNamed(TComponent& object, std::string_view name, const TPublishedValue& value)
    {
        // The cast holds because Properties pairs a T with SetNamed<T>.
        SetPublished<T>(static_cast<T&>(object), name, value);
    }

    TNotifyEvent Handler(const std::string& name) const
    {
        // With duplicate names the first handler in the bindings wins.
        const auto found = std::find_if(FBindings.Handlers.begin(), FBindings.Handlers.end(),
                                        [&name](const TFormHandler& handler) { return handler.Name == name; });
        if (found == FBindings.Handlers.end()) throw EFormError("the form has no handler '" + name + "'");
        return found->Handler;
    }

    // Owns nothing: the description must outlive the builder.
    struct TFixup {
        TComponent* Component;
        TSetNamed Set;
        const TFormObject* Description;
        const TFormProperty* Property;
    };

    TForm& FForm;
    const TFormBindings& FBindings;
    std::vector<TFixup> FFixups;
};

std::vector<std::string> HandlerNames(const TFormBindings& bindings)
{
    std::vector<std::string> names;
    for (const TFormHandler& handler : bindings.Handlers) names.push_back(handler.Name);
    return names;
}

// Trusts the description: only LoadForm calls it, after the check.
void BuildForm(TForm& form, const TFormObject& description, const TFormBindings& bindings)
{
    TBuilder builder(form, bindings);
    form.SetName(description.Name);
    builder.Properties(form, description);
    form.PropertiesLoaded();
    builder.Children(form, description);
    builder.Fixups();
    builder.Fields();
    form.Loaded();
}

TFormObject ReadFormResource(std::string_view className, const TFormBindings& bindings)
{
    // Upper case by ASCII alone, whatever the locale: the build names the resource the same way.
    std::string name(className);
    // For example "TForm1" becomes "TFORM1"; digits and bytes outside a-z stay as they are.
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const std::string location = ResourceLocation(name);
    const std::optional<std::string> stream = ProgramResource(name);
    if (!stream) throw EFormError("no form resource " + location);
    TFormObject description = ReadFormStream(*stream);
    // Checked before BuildForm touches the form, so a rejected description leaves it unchanged.
    ValidateForm(description, FormSchema, className, HandlerNames(bindings), "resource " + location);
    return description;
}

} // namespace

std::unique_ptr<TControl> CreateControl(std::string_view className, TComponent* owner)
{
    std::unique_ptr<TControl> control;
    if (!TFormClasses::Visit(className, [&]<class T>() { control = std::make_unique<T>(owner); }))
        throw EFormError("no control class '" + std::string(className) + "'");
    return control;
}

bool SetPublishedProperty(TComponent& object, std::string_view className, std::string_view property,
                          const TPublishedValue& value)
{
    bool set = false;
    VisitClass(className, [&]<class T>() {
        // The class named may be an ancestor of the object's real one, so "TForm" also fits a
        // program's own form class.
        auto* target = dynamic_cast<T*>(&object);
        if (!target) throw EFormError("the object is no " + std::string(className));
        set = SetPublished<T>(*target, property, value);
    });
    return set;
}

void LoadForm(TForm& form, std::string_view className, const TFormBindings& bindings)
{
    // The temporary description lives until BuildForm returns, as the stored references need.
    BuildForm(form, ReadFormResource(className, bindings), bindings);
}
