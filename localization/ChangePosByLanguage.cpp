#include "localization/ChangePosByLanguage.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/util/DeviceInfo.h"
#include "localization/MultiLanguage.h"

int ChangePosByLanguage::PositionIndex() {
    constexpr int kOwnPositions = 11;
    const int saved = MultiLanguage::SavedLanguageIndex();
    if (saved >= 0 && saved < kOwnPositions) return saved;
    using engine::SystemLanguage;
    switch (engine::DeviceInfo::Default().Language()) {
        case SystemLanguage::Spanish:
            return 1;
        case SystemLanguage::Portuguese:
            return 2;
        case SystemLanguage::Arabic:
            return 3;
        case SystemLanguage::French:
            return 4;
        case SystemLanguage::Japanese:
            return 5;
        case SystemLanguage::German:
            return 6;
        case SystemLanguage::Korean:
            return 7;
        case SystemLanguage::ChineseTraditional:
            return 8;
        case SystemLanguage::Russian:
            return 10;
        default:
            return 0;
    }
}

void ChangePosByLanguage::ChangePos() {
    const int k = PositionIndex();
    if (static_cast<size_t>(k) >= pos.size()) {
        engine::Log::Error("ChangePosByLanguage",
                           gameObject()->name() + " has no position for language " + std::to_string(k));
        return;
    }
    transform().SetLocalPosition(pos[static_cast<size_t>(k)]);
}

void ChangePosByLanguage::Awake() {
    MultiLanguage::languageChangeAction.Add(this, [this] { ChangePos(); });
    ChangePos();
}
