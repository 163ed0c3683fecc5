#pragma once
// Base of the gift pack pages on the pack panel's strip: the pack's display prices and contents from the
// pack settings, the time left in its offer window, an exit shown after a short delay and buy controls
// that start a store purchase. A page stays shown at each entry only while its pack's window is open.
#include <cstddef>
#include <string>
#include <vector>

#include "economy/GiftData.h"
#include "economy/GiftType.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class PanelGiftBase : public engine::Component {
public:
    static constexpr float kExitDelay = 2.0f;
    static constexpr const char* kShowTimeCall = "ShowTime";
    static constexpr const char* kShowExitCall = "ShowExit";
    static inline const std::string kCloseTrigger = "Close";

    GiftType giftType = GiftType::StarterPack;
    engine::Ref<engine::Animator> animator;

    // The parts every page has, set in the layout.
    engine::Ref<engine::GameObject> exitButton;
    engine::Ref<engine::Text> timeText;
    std::vector<engine::Ref<engine::Text>> priceText;
    std::vector<engine::Ref<engine::Text>> bonusText;

    // Called once by the pack panel's set-up.
    virtual void Init();
    // Called at each entry of the pack panel.
    virtual void OnEnter();
    virtual void OnExit();

    // "$" and item i of the pack's prices, for each price label.
    void ShowPrice();
    // Entry i of the pack's contents, for each content label.
    void ShowBonus();
    void ShowTime();
    void ShowExit();

    // The pack's settings fill every label of the page. A page they do not fill never shows.
    bool Fits() const { return fits_; }
    // Shown at the panel's entry: the pack's window is open and its settings fit the page.
    bool IsOffered() const;

    // The display prices, cut at commas.
    static std::vector<std::string> SplitPrice(const std::string& price);
    const GiftData::GiftPackData* Pack() const;

protected:
    // The steps the pages share; each page's Init and OnEnter run them with its own differences.
    void InitPage(GiftType type, bool countdown);
    void EnterPage();
    // Whether content label i reads "x" and the number; the coin amounts read the number alone.
    virtual bool BonusWithX(std::size_t label) const;
    // The buy controls: the tap sound, then the store purchase. The page stays open.
    void BuyStoreItem(int storeItem);

private:
    void CheckFit();
    bool fits_ = true;
};
