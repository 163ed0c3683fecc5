#pragma once
// Base of every panel of the second framework (UIManager): dialog sounds, the open and close
// animations and the board-tap switch around each panel's life on the stack.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class UIBasePanel : public engine::Component {
public:
    static inline const std::string kOpenTrigger = "open";
    static inline const std::string kCloseTrigger = "close";
    // The clip-end events of a panel's animator controller.
    static inline const std::string kOpenFinishedEvent = "OnOpenAnimationFinshied";
    static inline const std::string kCloseFinishedEvent = "OnCloseAnimationFinshied";

    // The first animator on the panel's object or its children, taken again at every opening.
    engine::Ref<engine::Animator> animator;
    // True from the panel's entry to its exit.
    bool isActive = false;
    // Set and tested by subclasses around their close.
    bool shouldCheckPopUp = false;

    virtual void OnEnter();
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnExit();
    // The end of the close animation, or code that closes the panel directly: this panel leaves the
    // stack wherever it stands and hides.
    virtual void OnCloseAnimationFinshied();
    virtual void OnOpenAnimationFinshied();
    virtual void RefreshContent();
    // The device back key with this panel in front of every other popup: by default the same as its
    // close button. Panels whose close would lose a reward or break a running step answer otherwise.
    virtual void OnBackKey();

    // Handler of a panel's close button: the tap sound, then the close animation.
    void OnCloseButtonTaped();
    // The close animation without the sound.
    void Close();
    // Called by UIManager at every opening.
    void Init();

    // Ties the clip-end events of the animator to this panel; layouts call it once.
    void BindAnimationEvents(engine::Animator& eventSource);

protected:
    static void PlayEffect(const std::string& name);
};
