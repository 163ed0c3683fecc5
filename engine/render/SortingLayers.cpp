/*
 * Turns a layer name into its position in one fixed list, which is the draw order.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/Log.h"

namespace engine {

const std::vector<std::string>& SortingLayers::Names() {
    // Built once, on the first call. "Default" must stay first, since IndexOf falls back to 0.
    static const std::vector<std::string> names{"Default", "Card", "UIFront", "Tip", "BonusTip"};
    return names;
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    Log::Warning("SortingLayers", "unknown sorting layer '" + std::string(name) + "', drawn as Default");
    return 0;
}

}  // namespace engine
