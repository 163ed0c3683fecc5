/*
 * Drives the seven-day login calendar. A refresh each second asks the login model for the wait and
 * the next day's index, and redraws tiles, clock and collect button from those two values, so the
 * panel keeps little state of its own. ButtonCollect saves the claim and the reward first; the
 * tween, the success window and the flying picture that follow are only show. The shared field day
 * moves on with each refresh, which is why the steps after a claim carry their own day number.
 */
#include "rewards/PanelDaily.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/MyTool.h"
#include "foundation/PanelManager.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelType.h"
#include "foundation/UISuccessful.h"
#include "foundation/Utility.h"
#include "localization/MultiLanguage.h"
#include "rewards/DailyLoginModel.h"

namespace {

// Days 2 and 6 fly the second picture and trail.
int FlightKind(int day) {
    // The result indexes both bonusGo and trail, so a third kind would need an entry in each.
    return day == 2 || day == 6 ? 1 : 0;
}

}  // namespace

std::string PanelDaily::ContentOf(int day) {
    if (day < 1 || day > kDayCount) return {};
    std::string content = MultiLanguage::GetLanguageStringById(kContentRow);
    // Row numbers of 0 are unused places. Two used rows give the opening text followed by " 1 "
    // and the first name, then " 1 " and the second.
    for (const int row : DailyLoginModel::BonusTable()[static_cast<std::size_t>(day - 1)].rows)
        if (row > 0) content += " 1 " + MultiLanguage::GetLanguageStringById(row);
    return content;
}

void PanelDaily::OnEnter() {
    PanelBase::OnEnter();
    // Cleared so that the pulse is set up anew each time the panel opens.
    hasStartScale = false;
    RefreshContent();
    InvokeRepeating("RefreshContent", 1, 1, [this] { RefreshContent(); });
}

void PanelDaily::OnExit() {
    PanelBase::OnExit();
    CancelInvoke("RefreshContent");
}

void PanelDaily::RefreshContent() {
    DailyLoginModel& model = DailyLoginModel::Instance();
    // Zero means a reward is due now, a positive value is the wait in seconds, and a negative one
    // means the calendar is unavailable.
    const int next = model.GetNextBonusTime();
    // While the calendar is unavailable (too few levels, or the clock set back before the last claim)
    // there is no wait to show.
    if (engine::Text* text = textTimeLeft) text->SetText(next >= 0 ? Utility::GetFullTimeSting(next) : "");
    // Counts from 0, with the tiles before it already claimed: k = 2 marks tiles 0 and 1 as
    // claimed, makes tile 2 the current one and sets day to 3.
    const int k = model.BonusIndex();
    day = k + 1;
    for (int i = 0; i < kDayCount; ++i) {
        const auto n = static_cast<std::size_t>(i);
        engine::GameObject* tile = slot[n];
        const bool claimed = i < k;
        const bool today = i == k && next == 0;
        if (engine::GameObject* lock = lockGo[n]) lock->SetActive(claimed);
        if (engine::GameObject* mark = markGo[n]) mark->SetActive(today);
        if (engine::Outline* outline = bonusTextOutline[n])
            outline->SetEffectColor(bonusTextOutlineColor[claimed ? 1 : 0]);
        if (!tile) continue;
        if (today) {
            // This code runs every second; without the flag the pulse would be killed and
            // restarted from scale 1 each time.
            if (!hasStartScale) {
                hasStartScale = true;
                engine::Tweens::Kill(tile->transform());
                tile->transform().SetLocalScale({1, 1, 1});
                engine::Tweens::Scale(tile->transform(), kPulseScale, kPulseSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Yoyo);
            }
            tile->transform().SetAsLastSibling();
        } else if (!claimed) {
            // Only tiles still ahead are reset. A claimed tile is left alone, because the collect
            // tween may still be bringing its scale back to 1.
            tile->transform().SetLocalScale({1, 1, 1});
        }
    }
    if (engine::GameObject* collect = collectGo) collect->SetActive(next == 0);
}

void PanelDaily::ButtonCollect() {
    DailyLoginModel& model = DailyLoginModel::Instance();
    // A second tap while the first claim's tween runs, or a tap when nothing is due, pays nothing.
    if (model.GetNextBonusTime() != 0) return;
    // The refresh tick can change day while the tween runs, so the callback works with this copy.
    const int grantedDay = day;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    model.SaveBonusTime();
    // The reward is saved together with the claim, so leaving during the tween loses nothing.
    DailyLoginModel::Grant(grantedDay);
    engine::GameObject* tile =
        grantedDay >= 1 && grantedDay <= kDayCount ? slot[grantedDay - 1].Get() : nullptr;
    // Without a tile there is nothing to animate, so the success window opens at once.
    if (!tile) {
        Bonus(grantedDay);
        RefreshContent();
        return;
    }
    // The pulse loops without end and would go on changing the same scale as the collect tween.
    engine::Tweens::Kill(tile->transform());
    engine::Tweens::Scale(tile->transform(), 1, kCollectSeconds).OnComplete([this, grantedDay] {
        Bonus(grantedDay);
        BonusAni(grantedDay);
        RefreshContent();
        if (engine::GameObject* t = slot[grantedDay - 1])
            engine::Tweens::Scale(t->transform(), 1, kCollectSeconds);
    });
}

// Only announces the reward; DailyLoginModel::Grant has already paid it, so calling this again
// would not pay twice.
void PanelDaily::Bonus(int grantedDay) {
    if (grantedDay < 1 || grantedDay > kDayCount) return;
    UISuccessful::SetType(DailyLoginModel::BonusTable()[static_cast<std::size_t>(grantedDay - 1)].picture,
                          MultiLanguage::GetLanguageStringById(kTitleRow), ContentOf(grantedDay));
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
}

void PanelDaily::BonusAni(int grantedDay) {
    if (grantedDay < 1 || grantedDay > kDayCount) return;
    const auto n = static_cast<std::size_t>(grantedDay - 1);
    const auto kind = static_cast<std::size_t>(FlightKind(grantedDay));
    engine::GameObject* source = bonus[n];
    engine::GameObject* target = bonusPos[n];
    engine::GameObject* picture = bonusGo[kind];
    if (!source || !target || !picture) return;
    engine::Transform* parent = source->transform().parent();
    // The copy gets the same parent as the source, so the source's local position can be used for
    // it directly.
    engine::GameObject* flying = scene().Instantiate(*picture, parent ? parent->gameObject() : gameObject());
    if (!flying) return;
    flying->SetActive(true);
    engine::Transform& t = flying->transform();
    t.SetLocalPosition(source->transform().localPosition());
    t.SetLocalScale({1.5f, 1.5f, 1});
    if (engine::GameObject* trailTemplate = trail[kind]) {
        if (engine::GameObject* tail = scene().Instantiate(*trailTemplate, flying)) {
            tail->transform().SetLocalPosition({0, 0, 0});
            tail->SetActive(false);
            engine::Ref<engine::GameObject> shown(tail);
            // The trail appears after 0.15 s, just as the flight below begins. The callback holds
            // a Ref and checks it, since the trail hangs on a picture that is soon destroyed.
            engine::Tweens::Scale(t, 1, 0.15f).OnComplete([shown] {
                if (engine::GameObject* s = shown) s->SetActive(true);
            });
        }
    }
    engine::Tweens::Scale(t, 1, 0.3f).SetDelay(0.5f);
    const engine::Vector3 end = target->transform().position();
    engine::Ref<engine::GameObject> landing(target);
    engine::Ref<engine::GameObject> effect(addEffect.Get());
    // The flight starts at 0.15 s and lasts 0.6 s, so it lands at 0.75 s, shortly before the
    // picture is destroyed at 0.8 s. If either time is lengthened, the destroy delay must grow
    // too, or the landing sound and burst could be lost.
    engine::Tweens::Path(t, MyTool::GetCurve(t.position(), end, 0.5f, 10, true), 0.6f)
        .SetDelay(0.15f)
        .OnComplete([this, landing, effect] {
            if (AudioManager* audio = AudioManager::Instance())
                audio->PlaySound(SoundName::gold_coin_collect);
            // Target and effect are looked up again on landing, as either may have gone during the
            // flight.
            engine::GameObject* at = landing;
            engine::GameObject* burst = effect;
            if (!at || !burst) return;
            if (engine::GameObject* made = scene().Instantiate(*burst, at)) {
                made->SetActive(true);
                made->transform().SetLocalPosition({0, 0, 0});
                scene().Destroy(made, 1.0f);
            }
        });
    scene().Destroy(flying, 0.8f);
}

void PanelDaily::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
