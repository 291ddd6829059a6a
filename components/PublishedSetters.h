#pragma once

#include "EFormError.h"
#include "TClassInfo.h"
#include "TComponent.h"
#include "TPublishedValue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Binds the setters of a class to the properties it publishes, by their place in its
// Published list, so that a property's name is written once, in the class's header.

template <class>
struct TSetterOf;

template <class C, class P>
struct TSetterOf<void (C::*)(P)> {
    using Parameter = P;
};

// The parameter a setter of each kind of property takes.
template <TPropertyKind Kind, class P>
constexpr bool SetterTakes()
{
    using K = TPropertyKind;
    if constexpr (Kind == K::Integer) return std::is_same_v<P, std::int32_t>;
    else if constexpr (Kind == K::String || Kind == K::Enum) return std::is_same_v<P, std::string_view>;
    else if constexpr (Kind == K::Boolean) return std::is_same_v<P, bool>;
    else if constexpr (Kind == K::Set) return std::is_same_v<P, const TFormSet&>;
    else if constexpr (Kind == K::Strings) return std::is_same_v<P, const TFormStrings&>;
    else if constexpr (Kind == K::Event) return std::is_same_v<P, TNotifyEvent>;
    else return std::is_pointer_v<P> && std::is_base_of_v<TComponent, std::remove_pointer_t<P>>;
}

template <class T, auto Setter, TPropertyKind Kind>
void ApplyPublished(TComponent& object, const TPublishedValue& published)
{
    using K = TPropertyKind;
    using P = typename TSetterOf<decltype(Setter)>::Parameter;
    T& target = static_cast<T&>(object);
    if constexpr (Kind == K::Integer) (target.*Setter)(std::get<std::int32_t>(published.Value));
    else if constexpr (Kind == K::String) (target.*Setter)(std::get<std::string>(published.Value));
    else if constexpr (Kind == K::Enum) (target.*Setter)(std::get<TFormIdent>(published.Value).Name);
    else if constexpr (Kind == K::Boolean) (target.*Setter)(std::get<bool>(published.Value));
    else if constexpr (Kind == K::Set) (target.*Setter)(std::get<TFormSet>(published.Value));
    else if constexpr (Kind == K::Strings) (target.*Setter)(std::get<TFormStrings>(published.Value));
    else if constexpr (Kind == K::Event) (target.*Setter)(published.Handler);
    else {
        auto* component = dynamic_cast<P>(published.Component);
        if (!component) throw EFormError(std::string(T::Class.Name) + " cannot name that component");
        (target.*Setter)(component);
    }
}

template <class T, std::size_t Index, auto Setter>
constexpr TPropertySetter BindOne()
{
    static_assert(SetterTakes<T::Published[Index].Kind, typename TSetterOf<decltype(Setter)>::Parameter>(),
                  "the setter's parameter does not fit the kind of the property at this place in Published");
    return &ApplyPublished<T, Setter, T::Published[Index].Kind>;
}

// T's setters, one for each of its own published properties, in the order of T::Published.
template <class T, auto... Setters>
constexpr std::array<TPropertySetter, sizeof...(Setters)> BindPublished()
{
    static_assert(sizeof...(Setters) == std::size(T::Published), "one setter for each published property");
    if constexpr (requires { typename T::Inherited; })
        static_assert(T::Class.Parent == &T::Inherited::Class, "the class's Parent is the class it extends");
    return [] <std::size_t... I>(std::index_sequence<I...>) {
        return std::array<TPropertySetter, sizeof...(Setters)>{BindOne<T, I, Setters>()...};
    }(std::make_index_sequence<sizeof...(Setters)>());
}

// Sets the property of that name that T or one of its ancestors publishes; false for none.
template <class T>
bool SetPublished(T& object, std::string_view name, const TPublishedValue& value)
{
    for (std::size_t i = 0; i < std::size(T::Published); ++i)
        if (T::Published[i].Name == name) {
            T::Setters[i](object, value);
            return true;
        }
    if constexpr (requires { typename T::Inherited; })
        return SetPublished<typename T::Inherited>(object, name, value);
    else
        return false;
}
