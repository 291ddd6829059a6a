#include "TFormReader.h"

#include "EFormError.h"
#include "QtText.h"
#include "TButton.h"
#include "TClassSchema.h"
#include "TEdit.h"
#include "TFormStreamReader.h"
#include "TLabel.h"
#include "TMemo.h"

#include <QFile>

#include <algorithm>

namespace {

class TBuilder {
public:
    TBuilder(TForm& form, const TFormBindings& bindings) : FForm(form), FBindings(bindings) {}

    void Properties(TComponent& component, const TFormObject& description)
    {
        // The form's own class is the program's; its properties are those of TForm.
        const TClassInfo& info = *FindClassInfo(&component == &FForm ? "TForm" : description.ClassName);
        for (const TFormProperty& property : description.Properties) {
            const TPropertyKind kind = FindPropertyInfo(info, property.Name)->Kind;
            if (kind == TPropertyKind::Component) {
                FFixups.push_back({&component, &description, &property});
            } else if (kind == TPropertyKind::Event) {
                const std::string& name = std::get<TFormIdent>(property.Value).Name;
                if (!component.SetEvent(property.Name, Handler(name)))
                    Fail(description, "has no event " + property.Name);
            } else if (!component.SetProperty(property.Name, property.Value)) {
                Fail(description, "has no property " + property.Name);
            }
        }
    }

    void Children(TControl& parent, const TFormObject& description)
    {
        for (const TFormObject& child : description.Children) {
            auto control = CreateControl(child.ClassName, &FForm);
            TControl& created = *control;
            FForm.InsertComponent(std::move(control));
            created.SetName(child.Name);
            created.SetParent(parent);
            Properties(created, child);
            Children(created, child);
            created.Loaded();
        }
    }

    // A reference may name a control made after the one that holds it.
    void Fixups()
    {
        for (const TFixup& fixup : FFixups) {
            const std::string& name = std::get<TFormIdent>(fixup.Property->Value).Name;
            TComponent* target = FForm.FindComponent(name);
            if (!target || !fixup.Component->SetReference(fixup.Property->Name, *target))
                Fail(*fixup.Description, fixup.Property->Name + " cannot name '" + name + "'");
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
    TNotifyEvent Handler(const std::string& name) const
    {
        const auto found = std::find_if(FBindings.Handlers.begin(), FBindings.Handlers.end(),
                                        [&name](const TFormHandler& handler) { return handler.Name == name; });
        if (found == FBindings.Handlers.end()) throw EFormError("the form has no handler '" + name + "'");
        return found->Handler;
    }

    [[noreturn]] void Fail(const TFormObject& description, const std::string& what) const
    {
        throw EFormError(description.Name + ": " + description.ClassName + " " + what);
    }

    struct TFixup {
        TComponent* Component;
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
    builder.Children(form, description);
    builder.Fixups();
    builder.Fields();
    form.Loaded();
}

TFormObject ReadFormResource(std::string_view className, const TFormBindings& bindings)
{
    const QString resource = ":/" + ToQString(className).toUpper();
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) throw EFormError("no form resource " + resource.toStdString());
    const QByteArray bytes = file.readAll();
    const std::string_view stream(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    TFormObject description = ReadFormStream(stream);
    ValidateForm(description, className, HandlerNames(bindings), "resource " + resource.toStdString());
    return description;
}

} // namespace

std::unique_ptr<TControl> CreateControl(std::string_view className, TComponent* owner)
{
    if (className == "TLabel") return std::make_unique<TLabel>(owner);
    if (className == "TEdit") return std::make_unique<TEdit>(owner);
    if (className == "TButton") return std::make_unique<TButton>(owner);
    if (className == "TMemo") return std::make_unique<TMemo>(owner);
    throw EFormError("no control class '" + std::string(className) + "'");
}

void LoadForm(TForm& form, std::string_view className, const TFormBindings& bindings)
{
    BuildForm(form, ReadFormResource(className, bindings), bindings);
}
