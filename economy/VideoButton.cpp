#include "economy/VideoButton.h"

#include "economy/SystemNotify.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void VideoButton::OnEnable() {
    const bool ready = SystemNotify::isVideoReady;
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->SetInteractable(ready);
    // TODO(Image): the image on this object takes materialFlowLight while a video is ready (when one
    // is set; otherwise it keeps its material) and the default material otherwise, once UI images
    // carry a material.
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(ready);
}
