#pragma once
// The reward panels on the headless harness with the game clock running offline: a canvas with the
// stack framework's manager, the second framework's root for the granted-item popup, the audio manager
// with its two sources and "/Manager/DataManager", with the layouts of the reward panels registered.
// The reward panel's inputs, the pack settings and the lives model start fresh for each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/GiftData.h"
#include "economy/LivesModel.h"
#include "economy/PanelBonusGet.h"
#include "economy/layouts/EconomyLayouts.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/UIManager.h"
#include "foundation/layouts/LayoutKit.h"
#include "foundation/layouts/PanelLayouts.h"
#include "rewards/layouts/RewardLayouts.h"
#include "tests/rewards/GameClockFixture.h"

namespace rewardstest {

class RewardPanelFixture : public GameClockFixture {
protected:
    RewardPanelFixture() {
        PanelLayouts::Register();
        EconomyLayouts::Register();
        RewardLayouts::Register();
        ResetStatics();
        // Pack settings of the test's own, in place of the packaged resource.
        DataManager::giftData = std::make_unique<GiftData>();
        BuildScene();
        harness.Frames(1);
    }
    ~RewardPanelFixture() override { ResetStatics(); }

    static void ResetStatics() {
        LivesModel::ResetInstance();
        DataManager::giftData.reset();
        PanelBonusGet::bonusType = PanelBonusGet::BonusType::Normal;
        PanelBonusGet::normalBonus = {};
        PanelBonusGet::bundleIdx = 0;
        PanelBonusGet::jokerBonusType = 0;
    }

    engine::Scene& scene() { return harness.scene(); }
    engine::KeyValueStore& store() { return harness.store(); }
    static GiftData& Packs() { return *DataManager::giftData; }

    void BuildScene() {
        engine::Scene& s = scene();
        engine::GameObject* manager = s.CreateObject("Manager");
        s.CreateObject("DataManager", manager);
        engine::GameObject* audio = s.CreateObject("AudioManager");
        s.CreateObject("Sound", audio)->AddComponent<engine::AudioSource>();
        s.CreateObject("Music", audio)->AddComponent<engine::AudioSource>();
        audio->AddComponent<AudioManager>();

        canvas = s.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta(
            engine::RectTransform::ReferenceResolution());
        panels = LayoutKit::FullScreen(s, canvas, "PanelManager")->AddComponent<PanelManager>();
        s.CreateFromLayout(UIManager::kRootName, canvas);
    }

    // The stack panel in front, or null.
    PanelBase* Top() const { return panels->TopPanel(); }
    template <class T>
    T* TopAs() const {
        return dynamic_cast<T*>(Top());
    }
    // The panel of that kind once it has been created, open or not.
    template <class T>
    T* Panel(PanelType type) const {
        auto found = panels->panelList.find(type);
        return found == panels->panelList.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
    }

    // Names of the one-shot sounds played so far, in order.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& call : harness.audio().CallsOf(engine::AudioCall::Kind::OneShot))
            names.push_back(call.name);
        return names;
    }
    int PlayedCount(const std::string& name) {
        int n = 0;
        for (const std::string& played : Played()) n += played == name ? 1 : 0;
        return n;
    }

    engine::GameObject* canvas = nullptr;
    PanelManager* panels = nullptr;
};

}  // namespace rewardstest
