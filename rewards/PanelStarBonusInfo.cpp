/*
 * Shows the saved star count against the 20 needed, then runs a short sequence that pops the box
 * in. Closing goes through the panel manager.
 */
#include "rewards/PanelStarBonusInfo.h"

#include <string>

#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "rewards/PanelStarBonus.h"

void PanelStarBonusInfo::OnEnter() {
    PanelBase::OnEnter();
    if (engine::Text* text = countText)
        text->SetText(std::to_string(DataManager::GetStarBonusStarCount()) + "/" +
                      std::to_string(PanelStarBonus::kStarsToOpen));
    StartSequence(Ani());
}

void PanelStarBonusInfo::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}

engine::Sequence PanelStarBonusInfo::Ani() {
    engine::SkeletonAnimation* box = sg;
    if (!box) co_return;
    // Zero scale hides the box through both waits, so it appears with its entrance already
    // playing, half a second after opening.
    box->transform().SetLocalScale({0, 0, 0});
    co_await engine::seconds(0.4);
    // The box can go away during a wait, so the reference is read again after each one.
    if (!(box = sg)) co_return;
    box->SetAnimation(0, "whereabouts", false);
    box->AddAnimation(0, "standby", true, 0);
    co_await engine::seconds(0.1);
    if ((box = sg)) box->transform().SetLocalScale({1, 1, 1});
}
