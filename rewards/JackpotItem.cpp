#include "rewards/JackpotItem.h"

#include <string>

#include "foundation/AudioManager.h"
#include "foundation/UIManager.h"
#include "foundation/Utility.h"
#include "rewards/JackpotModle.h"

void JackpotItem::Awake() {
    freeTimesChanged_ = JackpotModle::Instance().OnChangeFreeTimes.Subscribe([this] { RefreshContent(); });
    RefreshContent();
}

void JackpotItem::OnEnable() {
    RefreshContent();
}

void JackpotItem::OnDestroy() {
    freeTimesChanged_.Reset();
}

engine::GameObject* JackpotItem::LeftTimeFrame() const {
    engine::Text* text = textLeftTime;
    if (!text) return nullptr;
    engine::GameObject* frame = text->gameObject()->parent();
    return frame ? frame : text->gameObject();
}

void JackpotItem::RefreshContent() {
    JackpotModle& model = JackpotModle::Instance();
    const bool valid = model.IsValid();
    // Hiding the item leaves the component enabled only in name; the level screen evaluates it again
    // each time it is shown.
    gameObject()->SetActive(valid);
    if (engine::Button* button = buttonOpen) button->SetInteractable(valid);
    if (engine::GameObject* tips = objTips) tips->SetActive(model.GetFreeCount() > 0);

    const int seconds = model.GetNextJackpotTime();
    engine::Text* text = textLeftTime;
    if (!text) return;
    if (seconds > 0) {
        if (engine::GameObject* frame = LeftTimeFrame()) frame->SetActive(true);
        text->SetText(Utility::GetWatchString(seconds));
    } else if (seconds == 0) {
        model.ChangeJackpotTime();
        if (engine::GameObject* frame = LeftTimeFrame()) frame->SetActive(false);
        // The refill never piles up: one free drop only for a player holding none.
        if (model.GetFreeCount() <= 0) model.ChangeFreeCount(1);
    }
}

void JackpotItem::OnButtonOpenJackpotTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIJackpot);
}
