/*
 * Fills in the booster named by the static toolIndex before the base class enters, so the opener
 * must set the index first.
 */
#include "boosters/PanelToolInfo.h"

#include "foundation/ImageNum.h"
#include "foundation/PanelManager.h"

void PanelToolInfo::OnEnter() {
    // An index outside the pictures leaves the old picture and texts, and the panel still opens.
    if (toolIndex >= 0 && toolIndex < static_cast<int>(toolSprite.size())) {
        const auto tool = static_cast<size_t>(toolIndex);
        if (engine::Image* image = toolImage) {
            image->SetSprite(toolSprite[tool]);
            ImageNum::SetNativeSize(*image);
        }
        for (size_t i = 0; i < textGo.size(); ++i)
            if (engine::GameObject* text = textGo[i].Get()) text->SetActive(i == tool);
    }
    PanelBase::OnEnter();
}

void PanelToolInfo::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
