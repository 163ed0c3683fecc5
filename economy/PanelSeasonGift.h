#pragma once
// The season gift's page: two offers under the title of the season the page was set up in; its
// countdown runs only while the pack panel is open.
#include <array>
#include <cstddef>

#include "economy/PanelGiftBase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class PanelSeasonGift : public PanelGiftBase {
public:
    // Spring, summer, autumn, winter.
    std::array<engine::Ref<engine::GameObject>, 4> tittle;

    // The title of this month of the year (1 to 12): spring from March, winter from December.
    static std::size_t SeasonOf(int month);

    void Buy1();
    void Buy2();
    void ShowTittle();

    void Init() override;
    void OnEnter() override;
    void OnExit() override;
};
