/*
 * Turns a streak value into everything the display shows for it. ShowCombo is the one entry: it
 * draws the number, plays the sound, slides the panel, and for a raised streak calls the mascot
 * and Praise. Praise starts the word and the effects and leaves timed calls behind that hide them
 * again. ResetData goes the same way with a streak of 0.
 */
#include "board/UI_Combo.h"

#include "board/GameManager.h"
#include "engine/anim/SkeletonData.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/Avatar.h"
#include "foundation/ImageNum.h"
#include "foundation/LevelDataManager.h"
#include "foundation/SoundName.h"

namespace {

// The sounds good1 to good8 follow each other in the sound list.
static_assert(static_cast<int>(SoundName::good1) == 59 && static_cast<int>(SoundName::good8) == 66);

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// Praise and HideWords play these clips by name, so the names here have to match theirs.
void UI_Combo::RegisterSkeletonData() {
    engine::SkeletonData data;
    data.AddAnimation("init", 0.1f);
    for (const std::string& word : animationName) data.AddAnimation(word, 1.3f);
    engine::SkeletonData::Register(kWordsSkeletonName, std::move(data));
}

void UI_Combo::Awake() {
    Show(comboGo, false);
}

void UI_Combo::ShowCombo(int comboValue, bool canBonus) {
    // With fewer than 3 open levels the streak is neither drawn, sounded nor praised.
    if (LevelDataManager::Instance().OpenLevelsCount() < 3) return;

    ShowNumber(comboValue);
    // 10 gives good1, 25 gives good1 + 3 and 45 gives good8; the range keeps the sum within the
    // eight sounds.
    if (comboValue % 5 == 0 && comboValue >= 10 && comboValue <= 45) {
        const auto sound = static_cast<SoundName>(static_cast<int>(SoundName::good1) + (comboValue - 10) / 5);
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
    }

    if (engine::GameObject* panel = comboGo.Get()) {
        engine::Transform& t = panel->transform();
        // Ends a slide still running, so that two tweens never pull the panel at once.
        engine::Tweens::Complete(t);
        if (comboValue >= 3) {
            engine::Tweens::LocalMove(t, showPos, kMoveTime).SetEase(engine::Ease::InOutQuad);
            panel->SetActive(true);
        } else {
            // The move takes the panel back to hidePos, the place from which the next showing
            // slides in.
            engine::Tweens::LocalMove(t, hidePos, kMoveTime).SetEase(engine::Ease::InOutQuad);
            panel->SetActive(false);
        }
    }

    if (canBonus) {
        Avatar* mascot = Avatar::Instance();
        // Only the exact streaks count here. At 5 the board's undo is cleared too, with or without
        // a mascot.
        switch (comboValue) {
            case 5:
                if (GameManager* board = GameManager::instance.Get()) board->ClearUnDo();
                if (mascot) mascot->DoSmile1(false);
                break;
            case 10:
                if (mascot) mascot->DoSmile2(false);
                break;
            case 20:
                if (mascot) mascot->DoSmile3(false);
                break;
            case 30:
                if (mascot) mascot->DoSmile4(false);
                break;
            default:
                break;
        }
        Praise(comboValue);
    }

    // Set on every call, so an undo from 5 back to 4 puts the flames out.
    for (const auto& fire : fireGo) Show(fire, comboValue > 4);
}

void UI_Combo::ShowNumber(int comboValue) {
    // Two digits at most; a streak of 100 or more is not expected and shows its last two.
    const int value = comboValue < 0 ? 0 : comboValue;
    engine::Image* first = numImage[0].Get();
    engine::Image* second = numImage[1].Get();
    auto put = [this](engine::Image* image, int digit) {
        if (!image) return;
        image->gameObject()->SetActive(true);
        image->SetSprite(numSprite[static_cast<size_t>(digit % 10)]);
        ImageNum::SetNativeSize(*image);
    };
    // A single digit uses the first image alone; put switches the second on again from 10 up.
    if (value < 10) {
        put(first, value);
        if (second) second->gameObject()->SetActive(false);
    } else {
        // 123 gives 12 here, which put cuts to 2, and then 3, so the display reads 23.
        put(first, value / 10);
        put(second, value % 10);
    }
}

void UI_Combo::Praise(int comboValue) {
    if (comboValue > 45 || comboValue < 10 || comboValue % 5 != 0) return;
    if (engine::SkeletonAnimation* words = sgWords.Get()) {
        // HideWords shrinks the words to nothing, so their size has to come back before each new
        // word.
        words->transform().SetLocalScale({1, 1, 1});
        // 10 picks index 0 ("smart") and 45 index 7 ("genius"); the check above keeps the index in
        // the array.
        words->SetAnimation(0, animationName[static_cast<size_t>(comboValue / 5 - 2)], false);
        Invoke("HideWords", kWordTime, [this] { HideWords(); });
    }
    if (comboValue % 10 == 0 && comboValue <= 40) {
        for (const auto& object : effect) Show(object, true);
        // Drops the hide left by an earlier celebration, which would cut this one short of its 4
        // seconds.
        CancelInvoke("HideEffect");
        Invoke("HideEffect", kEffectTime, [this] { HideEffect(); });
    }
}

void UI_Combo::HideWords() {
    if (engine::SkeletonAnimation* words = sgWords.Get()) {
        words->SetAnimation(0, "init", false);
        words->transform().SetLocalScale({0, 0, 0});
    }
}

void UI_Combo::HideEffect() {
    for (const auto& object : effect) Show(object, false);
}
