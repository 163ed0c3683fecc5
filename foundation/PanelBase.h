#pragma once
// Base of every panel of the stack framework (PanelManager): the dimming mask that fades in and out,
// the close animation, the entry and exit sounds and the particles hidden while the panel is covered.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class PanelBase : public engine::Component {
public:
    // The alpha the mask fades to on entry, and the fade times.
    static constexpr float kMaskAlpha = 0.85f;
    static constexpr float kMaskFadeIn = 0.2f;
    static constexpr float kMaskFadeOut = 0.35f;
    // How long after the panel above closes its particles show again.
    static constexpr float kParticleDelay = 0.5f;
    // The stack framework's close trigger; every panel's animator controller has it.
    static inline const std::string kCloseTrigger = "Close";

    // The image on the panel's own object.
    engine::Ref<engine::Image> mask;
    // The first animator on the panel's object or its children.
    engine::Ref<engine::Animator> animator;
    // The panel's body: the first child of its object.
    engine::Ref<engine::GameObject> panel;
    // Hidden while another panel covers this one; set in the layout.
    std::vector<engine::Ref<engine::GameObject>> particle;

    // Called by PanelManager only. GetData runs once, when the panel is first found or created.
    virtual void GetData();
    virtual void OnEnter();
    virtual void OnExit();
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnLoadScene();
    // True for a panel that the back key must leave up until the player answers it.
    virtual bool StaysOnBackKey() const { return false; }

    // The delayed step of OnResume.
    void ShowParticle();

protected:
    void PlayEnterSound();
    void PlayExitSound();
};
