/*
 * Shows the texts and picture that SetType left in static fields, which must therefore be set
 * before the panel opens, and arms a named timer that leads to the closing step unless OnExit
 * cancels it first.
 */
#include "foundation/UISuccessful.h"

namespace {
const std::string kSelfClose = "OnCloseAnimationFinshied";
}

void UISuccessful::SetType(UISuccessfullType pictureType, std::string titleText, std::string contentText) {
    type = pictureType;
    title = std::move(titleText);
    content = std::move(contentText);
}

void UISuccessful::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
    PlayEffect("successful");
    Invoke(kSelfClose, kShowSeconds, [this] { OnCloseAnimationFinshied(); });
    // Off and on again, so the particles start over.
    if (engine::GameObject* particles = objEnterParticle) {
        particles->SetActive(false);
        particles->SetActive(true);
    }
}

void UISuccessful::OnExit() {
    // Closed some other way first: the timer must not close anything later.
    CancelInvoke(kSelfClose);
    UIBasePanel::OnExit();
}

void UISuccessful::RefreshContent() {
    if (engine::Text* t = textTitel) t->SetText(title);
    if (engine::Text* t = textBottom) t->SetText(content);
    // One pass switches the matching picture on and the others off. An index past the end of the
    // list leaves them all off, and empty slots are skipped.
    const auto shown = static_cast<size_t>(type);
    for (size_t i = 0; i < ojbContents.size(); ++i)
        if (engine::GameObject* picture = ojbContents[i]) picture->SetActive(i == shown);
}
