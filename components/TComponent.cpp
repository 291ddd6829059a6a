#include "TComponent.h"

#include <stdexcept>

TComponent::TComponent(TComponent* owner) : FOwner(owner) {}

TComponent::~TComponent()
{
    DestroyComponents();
}

void TComponent::InsertComponent(std::unique_ptr<TComponent> component)
{
    FComponents.push_back(std::move(component));
}

TComponent& TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount()) throw std::out_of_range("TComponent: component index out of range");
    return *FComponents[static_cast<std::size_t>(index)];
}

TComponent* TComponent::FindComponent(std::string_view name) const
{
    for (const auto& component : FComponents)
        if (component->Name() == name) return component.get();
    return nullptr;
}

void TComponent::DestroyComponents()
{
    while (!FComponents.empty()) FComponents.pop_back();
}
