#pragma once

#include "TObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A named part with an owner; it owns the components made with it as owner and destroys
// them, last made first, when it goes.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    // Makes a component owned by this one.
    template <class T>
    T& Create()
    {
        auto component = std::make_unique<T>(this);
        T& created = *component;
        FComponents.push_back(std::move(component));
        return created;
    }
    void InsertComponent(std::unique_ptr<TComponent> component);

    TComponent* Owner() const { return FOwner; }
    const std::string& Name() const { return FName; }
    void SetName(std::string name) { FName = std::move(name); }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent& Components(int index) const;
    TComponent* FindComponent(std::string_view name) const;

    // Runs once the component's own properties have been set, before the components it holds
    // are read.
    virtual void PropertiesLoaded() {}
    // Runs once all of a form's properties have been set.
    virtual void Loaded() {}

protected:
    void DestroyComponents();

private:
    TComponent* FOwner;
    std::string FName;
    std::vector<std::unique_ptr<TComponent>> FComponents;
};
