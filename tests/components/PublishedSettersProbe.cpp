// A control's setters bound to what it publishes, compiled once as it stands and once with
// each fault that must not compile: a setter missing, setters out of order, a setter whose
// parameter fits no property of that kind, a Parent that is not the class extended, and a
// property published again by a name its ancestor never introduced.
#include "PublishedSetters.h"
#include "TControl.h"

class TProbe : public TControl {
public:
    using Inherited = TControl;
    static constexpr TPropertyInfo Published[] = {
        {"Caption", TPropertyKind::String},
#if defined(A_REPUBLISHED_NAME_NOT_INTRODUCED)
        Republished("TabIndex"),
#else
        Republished("TabOrder"),
#endif
    };
#if defined(A_PARENT_NOT_EXTENDED)
    static constexpr TClassInfo Class{"TProbe", nullptr, Published};
#else
    static constexpr TClassInfo Class{"TProbe", &TControl::Class, Published};
#endif
    static const std::array<TPropertySetter, std::size(Published)> Setters;

    void SetCaption(std::string_view) {}
    void SetShown(bool) {}
};

#if defined(A_SETTER_MISSING)
constexpr auto Bound = BindPublished<TProbe, &TProbe::SetCaption>();
#elif defined(SETTERS_OUT_OF_ORDER)
constexpr auto Bound = BindPublished<TProbe, &TProbe::SetTabOrder, &TProbe::SetCaption>();
#elif defined(A_SETTER_OF_ANOTHER_KIND)
constexpr auto Bound = BindPublished<TProbe, &TProbe::SetCaption, &TProbe::SetShown>();
#else
constexpr auto Bound = BindPublished<TProbe, &TProbe::SetCaption, &TProbe::SetTabOrder>();
#endif
