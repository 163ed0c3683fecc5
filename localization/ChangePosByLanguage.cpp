/*
 * Looks up a position in a per-language list and applies it when the object wakes and at each
 * language change. The index is worked out anew on every move and checked against the list's
 * length before use.
 */
#include "localization/ChangePosByLanguage.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/util/DeviceInfo.h"
#include "localization/MultiLanguage.h"

int ChangePosByLanguage::PositionIndex() {
    constexpr int kOwnPositions = 11;
    const int saved = MultiLanguage::SavedLanguageIndex();
    if (saved >= 0 && saved < kOwnPositions) return saved;
    // The device rule of the text table, for the languages that have positions of their own.
    const int device = MultiLanguage::DefaultLanguageIdFor(engine::DeviceInfo::Default().Language());
    // An Italian device gives 11, one past the last own position, so entry 0 is used.
    return device < kOwnPositions ? device : 0;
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
