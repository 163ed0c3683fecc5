#include "foundation/UITips.h"

namespace {
const std::string kSelfClose = "OnCloseAnimationFinshied";
}

void UITips::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
    Invoke(kSelfClose, kShowSeconds, [this] { OnCloseAnimationFinshied(); });
}

void UITips::OnExit() {
    // Closed some other way first: the timer must not close anything later.
    CancelInvoke(kSelfClose);
    UIBasePanel::OnExit();
}

void UITips::RefreshContent() {
    if (engine::Text* text = textContent) text->SetText(content);
}
