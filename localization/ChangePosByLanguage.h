#pragma once
// Moves its object to a local position chosen per language, for layouts whose texts need more or less
// room in some languages. Only the first eleven languages have positions of their own.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class ChangePosByLanguage : public engine::CloneableComponent<ChangePosByLanguage> {
public:
    ChangePosByLanguage() = default;
    explicit ChangePosByLanguage(std::vector<engine::Vector3> pos) : pos(std::move(pos)) {}

    // Indexed 0 English, 1 Spanish, 2 Portuguese, 3 Arabic, 4 French, 5 Japanese, 6 German, 7 Korean,
    // 8 Chinese, 9 Indian, 10 Russian; set in the layout.
    std::vector<engine::Vector3> pos;

    // The entry for the saved language among the first eleven, else for the device language.
    static int PositionIndex();
    // Moves the object there; a list too short for it leaves the object where it is.
    void ChangePos();

    // Follows every language change while this object lives, starting now.
    void Awake() override;
};
