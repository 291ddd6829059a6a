/*
 * Checks ownership between components: who owns whom, lookup by name and index among direct
 * children, and the order of destruction, which probes note in the shared list Destroyed.
 */
#include "TComponent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Shared by all probes, so a test clears it before making its own.
std::vector<std::string> Destroyed;

// Notes its name when it goes, to show who destroys what, and when.
class TProbe : public TComponent {
public:
    using TComponent::TComponent;
    ~TProbe() override { Destroyed.push_back(Name()); }
};

TEST(TComponent, DestroysWhatItOwnsLastMadeFirst)
{
    Destroyed.clear();
    {
        TProbe root(nullptr);
        root.SetName("root");
        TProbe& first = root.Create<TProbe>();
        first.SetName("first");
        first.Create<TProbe>().SetName("grandchild");
        root.Create<TProbe>().SetName("second");

        EXPECT_EQ(first.Owner(), &root);
        EXPECT_EQ(root.ComponentCount(), 2);
        EXPECT_EQ(root.FindComponent("second"), &root.Components(1));
        EXPECT_EQ(root.FindComponent("grandchild"), nullptr);
    }
    // Each probe notes itself before its base destructor destroys what it owns, so an owner
    // precedes its children: root, then second as the later made, then first and its grandchild.
    EXPECT_EQ(Destroyed, (std::vector<std::string>{"root", "second", "first", "grandchild"}));
}

TEST(TComponent, RefusesAnIndexOutsideItsComponents)
{
    TComponent root(nullptr);
    EXPECT_THROW(root.Components(0), std::out_of_range);
}

} // namespace
