#pragma once
// A loop with a memory preference store and a chosen device language, for the text table, its labels
// and the language picker. The saved "Language" starts absent; SetSaved writes it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Loop.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/util/DeviceInfo.h"
#include "foundation/SceneMngr.h"
#include "localization/MultiLanguage.h"

namespace localizationtest {

class LocalizationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        store = engine::KeyValueStore::OpenInMemory();
        engine::Preferences::SetStore(store.get());
        SetDevice(engine::SystemLanguage::English);
        loop = std::make_unique<engine::Loop>();
    }
    void TearDown() override {
        loop.reset();
        engine::Preferences::SetStore(nullptr);
        engine::DeviceInfo::Default().SetLanguage(std::nullopt);
    }

    engine::Scene& scene() { return loop->scene(); }
    static void SetDevice(engine::SystemLanguage language) {
        engine::DeviceInfo::Default().SetLanguage(language);
    }
    static void SetSaved(const std::string& name) {
        engine::Preferences::Store().SetString(MultiLanguage::kLanguageKey, name);
    }
    // The scene manager that holds the two fonts, registered without its start-up set-up (which would
    // write the first-run language).
    SceneMngr* AddSceneManager() {
        engine::GameObject* object = scene().CreateObject("SceneMngr");
        object->SetActive(false);
        auto* manager = object->AddComponent<SceneMngr>();
        SceneMngr::SetInstance(manager);
        return manager;
    }
    // An object with a UI text, and the text.
    engine::Text* AddText(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = scene().CreateObject(name, parent);
        return object->AddComponent<engine::Text>();
    }

    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<engine::Loop> loop;
};

}  // namespace localizationtest
