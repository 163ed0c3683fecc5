#pragma once
// Marks an object whose movement is only scenery (drifting leaves, a glowing sun, falling title
// cards): what it and its children change on screen may be shown at a lower frame rate than the rest.
#include "engine/scene/Component.h"

namespace engine {

class AmbientMotion : public CloneableComponent<AmbientMotion> {};

}  // namespace engine
