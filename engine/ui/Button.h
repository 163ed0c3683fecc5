#pragma once
// A tappable UI control: click handlers added and removed at run time, an interactable switch and an
// optional colour tint of its target graphic while pressed or not interactable.
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Button : public CloneableComponent<Button> {
public:
    enum class Transition { None, ColorTint };
    using Listener = std::function<void()>;
    using ListenerToken = Event<>::Token;

    Button() = default;
    // A template copy takes the settings and the target graphic, never the click handlers: handlers are
    // bound in code to objects of the original, so the copy's owner adds its own.
    Button(const Button& other);

    ListenerToken AddListener(Listener fn) { return onClick_->Add(std::move(fn)); }
    // A handler that is dropped once owner is destroyed.
    ListenerToken AddListener(const Object* owner, Listener fn) {
        return onClick_->Add(owner, std::move(fn));
    }
    void RemoveListener(ListenerToken token) { onClick_->Remove(token); }
    void RemoveAllListeners() { onClick_->RemoveAll(); }
    size_t listenerCount() const { return onClick_->Count(); }

    bool interactable() const { return interactable_; }
    // Switching it off also ends a press in progress.
    void SetInteractable(bool on);
    // Interactable here and in every canvas group above, and the button active and enabled.
    bool IsInteractable() const;

    // Press and release as the tap handling does them; only a press changes the tint.
    void Press();
    void Release() { pressed_ = false; }
    bool pressed() const { return pressed_; }
    // Runs the handlers in the order added, over a snapshot taken now (a handler added during the click
    // runs from the next click, one removed during it is skipped). Does nothing unless IsInteractable().
    void Click();

    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    // The graphic tinted by the transition (an Image, RawImage or Text); null means the Image on this
    // button's own object.
    Component* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Component* graphic) { targetGraphic_ = graphic; }
    Color normalColor() const { return normalColor_; }
    void SetNormalColor(Color c) { normalColor_ = c; }
    Color pressedColor() const { return pressedColor_; }
    void SetPressedColor(Color c) { pressedColor_ = c; }
    Color disabledColor() const { return disabledColor_; }
    void SetDisabledColor(Color c) { disabledColor_ = c; }
    // The tint the drawing multiplies the target graphic's colour by (white without a transition).
    Color CurrentTint() const;
    // The graphic the tint applies to, resolving the default.
    Component* ResolvedTargetGraphic() const;

    void OnCloned(CloneContext& ctx) override;
    void OnDisable() override { pressed_ = false; }

private:
    // Shared so that a click whose handler destroys the button finishes on a live event.
    std::shared_ptr<Event<>> onClick_ = std::make_shared<Event<>>();
    bool interactable_ = true;
    bool pressed_ = false;
    Transition transition_ = Transition::ColorTint;
    Ref<Component> targetGraphic_;
    Color normalColor_ = Color::White();
    Color pressedColor_{0.8f, 0.8f, 0.8f, 1};
    Color disabledColor_{0.8f, 0.8f, 0.8f, 0.5f};
};

}  // namespace engine
