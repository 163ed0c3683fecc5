/*
 * Checks three ways of reaching a single instance: one base creates it on first access, the other
 * two only hand out a component that registered itself when it awoke, the latest one winning. The
 * instances are static and outlive a test, so each test uses types of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "foundation/BaseSingleton.h"
#include "foundation/MonoSingleton.h"
#include "foundation/UIPanelSingleton.h"

namespace {

struct CountedModel : BaseSingleton<CountedModel> {
    static inline int constructed = 0;
    CountedModel() { ++constructed; }
    int value = 7;
};

TEST(BaseSingletonTest, FirstAccessCreatesTheOneInstance) {
    // The count is static, so this holds only while nothing earlier in the process has asked for
    // CountedModel.
    EXPECT_EQ(CountedModel::constructed, 0);
    CountedModel& first = CountedModel::Instance();
    EXPECT_EQ(CountedModel::constructed, 1);
    EXPECT_EQ(first.value, 7);
    first.value = 9;
    EXPECT_EQ(&CountedModel::Instance(), &first);
    EXPECT_EQ(CountedModel::Instance().value, 9);
    EXPECT_EQ(CountedModel::constructed, 1);
}

struct Mascot : MonoSingleton<Mascot> {};

struct Counter : MonoSingleton<Counter> {
    static inline std::vector<std::string> steps;
    // The base Awake does the registering, so it must run first for Instance() to equal this.
    void Awake() override {
        MonoSingleton<Counter>::Awake();
        steps.push_back(Instance() == this ? "registered" : "not registered");
    }
};

TEST(MonoSingletonTest, RegistersWhenItsObjectIsCreatedAndNeverCreatesOne) {
    engine::Loop loop;
    EXPECT_EQ(Mascot::Instance(), nullptr);
    auto* first = loop.scene().CreateObject("Avatar")->AddComponent<Mascot>();
    EXPECT_EQ(Mascot::Instance(), first);
    auto* second = loop.scene().CreateObject("Avatar2")->AddComponent<Mascot>();
    EXPECT_EQ(Mascot::Instance(), second);
    // A destroyed registration reads as empty rather than a freed object.
    loop.scene().DestroyImmediate(second->gameObject());
    EXPECT_EQ(Mascot::Instance(), nullptr);
    // Destroying the latest did not bring the first back, though it is still alive; it has to be
    // set by hand.
    Mascot::SetInstance(first);
    EXPECT_EQ(Mascot::Instance(), first);
}

TEST(MonoSingletonTest, InactiveObjectRegistersOnceItIsFirstActive) {
    engine::Loop loop;
    auto* root = loop.scene().CreateObject("Board");
    root->SetActive(false);
    auto* counter = loop.scene().CreateObject("Counter", root)->AddComponent<Counter>();
    // A child of an inactive root does not awake yet, so it is not registered.
    EXPECT_NE(Counter::Instance(), counter);
    root->SetActive(true);
    EXPECT_EQ(Counter::Instance(), counter);
    EXPECT_EQ(Counter::steps, std::vector<std::string>{"registered"});
}

// Stands in for the second panel framework's base class.
struct FakePanelBase : engine::Component {
    bool baseAwoken = false;
    void Awake() override { baseAwoken = true; }
};

struct OfferPanel : UIPanelSingleton<OfferPanel, FakePanelBase> {};

TEST(UIPanelSingletonTest, EmptyUntilThePanelIsLoadedThenTheLatest) {
    engine::Loop loop;
    EXPECT_EQ(OfferPanel::Instance(), nullptr);
    auto* panel = loop.scene().CreateObject("UIAddMovesAndBoosters")->AddComponent<OfferPanel>();
    EXPECT_EQ(OfferPanel::Instance(), panel);
    // Registering must still pass Awake on to the panel's own base class.
    EXPECT_TRUE(panel->baseAwoken);
    // The earlier panel is still alive under the same name, and the newer one replaces it.
    auto* again = loop.scene().CreateObject("UIAddMovesAndBoosters")->AddComponent<OfferPanel>();
    EXPECT_EQ(OfferPanel::Instance(), again);
}

}  // namespace
