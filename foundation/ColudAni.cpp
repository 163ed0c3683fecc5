/*
 * Starts one endless yoyo tween, 2 seconds each way, provided the object has a RectTransform.
 */
#include "foundation/ColudAni.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/ui/RectTransform.h"

void ColudAni::Awake() {
    if (engine::RectTransform* rect = GetComponent<engine::RectTransform>())
        engine::Tweens::Anchor(*rect, {0, 20}, 2.0f).SetLoops(-1, engine::LoopType::Yoyo);
}
