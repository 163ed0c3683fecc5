#pragma once
// Finds what a frame cannot show: everything drawn before the last item that covers the whole view
// with an opaque plain colour (a backdrop over the level screen). Leaving those items out draws less
// and lets their changes pass without a redraw.
#include <cstddef>
#include <vector>

#include "engine/render/DrawOrder.h"

namespace engine {

class Camera;

class OpaqueCover {
public:
    // The index of the first entry that can be seen: that of the last covering item, or 0.
    static std::size_t FirstShown(const std::vector<DrawEntry>& entries, const Camera* camera);
    // Whether this entry alone hides everything drawn before it.
    static bool Covers(const DrawEntry& entry, const Camera& camera);
};

}  // namespace engine
