/*
 * Moves a static page index and redraws from it: the buttons clamp the index, then ShowTip
 * switches on that page and hides the button that would lead past an end.
 */
#include "foundation/PanelHelp.h"

#include <algorithm>

#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"

namespace {
void PlayTap() {
    if (AudioManager* audio = AudioManager::instance) audio->PlaySound(SoundName::button_taped);
}
}  // namespace

void PanelHelp::OnEnter() {
    // Set up before the base class activates the object, so the old page is not seen first.
    ShowTip();
    PanelBase::OnEnter();
}

void PanelHelp::Next() {
    PlayTap();
    // With three pages the index stops at 2; with none the inner max holds it at 0.
    tipIndex = std::min(tipIndex + 1, std::max(PageCount() - 1, 0));
    ShowTip();
}

void PanelHelp::Last() {
    PlayTap();
    tipIndex = std::max(tipIndex - 1, 0);
    ShowTip();
}

void PanelHelp::Exit() {
    if (PanelManager* manager = PanelManager::instance) manager->ExitPanel();
}

void PanelHelp::ShowTip() {
    const int pages = PageCount();
    for (int i = 0; i < pages; ++i) {
        const bool shown = i == tipIndex;
        if (engine::GameObject* t = text[static_cast<size_t>(i)]) t->SetActive(shown);
        // A page without a picture still shows its text.
        if (static_cast<size_t>(i) < objItems.size())
            if (engine::GameObject* item = objItems[static_cast<size_t>(i)]) item->SetActive(shown);
    }
    if (engine::GameObject* next = nextButton) next->SetActive(tipIndex != pages - 1);
    if (engine::GameObject* last = lastButton) last->SetActive(tipIndex != 0);
}
