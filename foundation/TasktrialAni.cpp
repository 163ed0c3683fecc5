/*
 * Keeps at most one endless path tween on its own transform, renewed at every enabling.
 */
#include "foundation/TasktrialAni.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void TasktrialAni::OnEnable() {
    engine::Transform& t = transform();
    engine::Tweens::Kill(t);
    // The kill above comes first, so enabling with no points still stops an earlier path.
    if (node.empty()) return;
    engine::Tweens::LocalPath(t, node, time, engine::PathType::Linear)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}
