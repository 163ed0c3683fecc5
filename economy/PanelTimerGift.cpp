/*
 * Runs the strip of gift pages. GetData collects and initialises the pages; OnEnter then enters
 * each one, counts the offered ones and lays out the active ones. ScrollGift moves between them
 * using giftIndex and giftIndexMax, so both are set before its first call.
 */
#include "economy/PanelTimerGift.h"

#include "economy/TimerGiftIcon.h"
#include "engine/store/Preferences.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"

void PanelTimerGift::GetData() {
    PanelBase::GetData();
    panelGiftBase.clear();
    for (PanelGiftBase* page : gameObject()->GetComponentsInChildren<PanelGiftBase>(true)) {
        panelGiftBase.emplace_back(page);
        page->Init();
    }
}

void PanelTimerGift::OnEnter() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::OpenGiftPanel);
    gameObject()->SetActive(true);
    if (engine::Image* m = mask) {
        // A closing fade may still be running, and its completion would switch the reopened panel
        // off.
        engine::Tweens::Kill(m);
        engine::Tweens::Fade(*m, kMaskAlpha, kMaskFade);
    }
    const int first = engine::Preferences::Store().GetInt(TimerGiftIcon::kTimerGiftTypeKey, 0);
    giftIndexMax = 0;
    for (auto& ref : panelGiftBase) {
        PanelGiftBase* page = ref;
        if (!page) continue;
        page->OnEnter();
        // Layout follows sibling order, so the page of the stored gift type lands at the strip's
        // origin and is seen first.
        if (static_cast<int>(page->giftType) == first) page->transform().SetAsFirstSibling();
        if (page->IsOffered()) ++giftIndexMax;
    }
    LayOutPages();
    giftIndex = 0;
    if (engine::GameObject* strip = scrollRect) {
        engine::Tweens::Kill(strip->transform());
        strip->transform().SetLocalPosition({0, 0, 0});
    }
    ScrollGift(0);
}

void PanelTimerGift::LayOutPages() {
    engine::GameObject* strip = scrollRect;
    if (!strip) return;
    float x = 0;
    for (engine::Transform* child : strip->transform().children()) {
        // Inactive pages take no width: with the second of three hidden, the third lies at 920,
        // not 1840.
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* rect = child->gameObject()->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({x, 0});
        else
            child->SetLocalPosition({x, 0, 0});
        x += kPageWidth;
    }
}

void PanelTimerGift::ScrollGift(int value) {
    int v = giftIndex + value;
    if (v < 0) v = 0;
    // With three pages offered and index 2, a step of 1 gives 3 and is pulled back to 2.
    giftIndex = v < giftIndexMax ? v : giftIndexMax - 1;
    if (engine::GameObject* strip = scrollRect) {
        // The target comes from the index, not from the current position, so a tap during a move
        // still ends exactly on a page.
        engine::Tweens::Kill(strip->transform());
        engine::Tweens::LocalMove(strip->transform(), {-kPageWidth * static_cast<float>(giftIndex), 0, 0},
                                  kScrollTime);
    }
    if (engine::GameObject* arrow = last) arrow->SetActive(giftIndex > 0);
    if (engine::GameObject* arrow = next) arrow->SetActive(giftIndex < giftIndexMax - 1);
}

void PanelTimerGift::OnExit() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::PanelExit);
    if (engine::Image* m = mask) {
        engine::Tweens::Kill(m);
        // The panel object may be destroyed before the fade ends, so the handler holds a Ref and
        // checks it.
        engine::Ref<engine::GameObject> self = gameObject();
        engine::Tweens::Fade(*m, 0, kMaskFade).OnComplete([self] {
            if (engine::GameObject* go = self) go->SetActive(false);
        });
    } else {
        gameObject()->SetActive(false);
    }
    for (auto& ref : panelGiftBase)
        if (PanelGiftBase* page = ref) page->OnExit();
}

void PanelTimerGift::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
