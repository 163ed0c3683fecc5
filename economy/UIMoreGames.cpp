/*
 * Passes the panel's entry, refresh and taps to MoreAdContent, along with its own views.
 */
#include "economy/UIMoreGames.h"

void UIMoreGames::OnEnter() {
    UIBasePanel::OnEnter();
    MoreAdContent::RefreshOnShow(views);
}

void UIMoreGames::RefreshContent() {
    MoreAdContent::Fill(views);
}

void UIMoreGames::OnButtonMoreGamesTaped(int index) {
    MoreAdContent::Tap(views, index, false);
}
