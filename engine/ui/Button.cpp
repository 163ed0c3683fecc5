/*
 * Gates taps and picks the tint of a button. Press, Click and CurrentTint ask IsInteractable each
 * time they run, so a change in a canvas group above counts from the next call without the button
 * being told.
 */
#include "engine/ui/Button.h"

#include "engine/scene/CloneContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

// pressed_ and onClick_ are left to their default initialisers, so the copy starts unpressed with
// an empty event of its own.
Button::Button(const Button& other)
    : CloneableComponent<Button>(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      targetGraphic_(other.targetGraphic_),
      normalColor_(other.normalColor_),
      pressedColor_(other.pressedColor_),
      disabledColor_(other.disabledColor_) {}

void Button::OnCloned(CloneContext& ctx) {
    targetGraphic_ = ctx.Map(targetGraphic_);
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
}

bool Button::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableAt(*gameObject());
}

void Button::Press() {
    if (IsInteractable()) pressed_ = true;
}

void Button::Click() {
    if (!IsInteractable()) return;
    std::shared_ptr<Event<>> event = onClick_;
    event->Raise();
}

Component* Button::ResolvedTargetGraphic() const {
    if (Component* g = targetGraphic_.Get()) return g;
    return gameObject() ? gameObject()->GetComponent<Image>() : nullptr;
}

// An inactive or disabled button gives white, not disabledColor_; on an active one, not being
// interactable outranks a press.
Color Button::CurrentTint() const {
    if (transition_ != Transition::ColorTint || !isActiveAndEnabled()) return Color::White();
    if (!IsInteractable()) return disabledColor_;
    return pressed_ ? pressedColor_ : normalColor_;
}

}  // namespace engine
