/*
 * Builds the map's reward panels: the daily bonus, the level box and star bonus popups, and a few
 * small gift notices. Register stores builders under panel names for later use, while
 * BuildPanelDaily makes two further panels at once under a given parent. The builders follow one
 * pattern: a masked full-screen root with the panel component, a body below it, then parts stored
 * in the component's fields for it to change. Titles and worded buttons are tied to language rows,
 * and parts that appear later are made now and left switched off.
 */
#include "rewards/layouts/MapRewardLayouts.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "farm/FeedIcon.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"
#include "rewards/LevelBox.h"
#include "rewards/PanelBoxAgain.h"
#include "rewards/PanelBoxBonus.h"
#include "rewards/PanelBoxBonusPanel.h"
#include "rewards/PanelBoxInfo.h"
#include "rewards/PanelDaily.h"
#include "rewards/PanelGetSeed.h"
#include "rewards/PanelStarBonus.h"
#include "rewards/PanelStarBonusInfo.h"
#include "rewards/PanelUpdateVersion.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
// Text rows: "Next reward in", "Collect", "Play!", "Daily Bonus", "Day", "Return 7 days in a row for the
// sweetest rewards!", "Watch", "Reward".
constexpr int kNextRow = 10;
constexpr int kCollectRow = 47;
constexpr int kPlayRow = 80;
constexpr int kDailyBonusRow = 142;
constexpr int kDayRow = 143;
constexpr int kReturnRow = 144;
constexpr int kWatchRow = 54;
constexpr int kRewardRow = 46;
// "Open", "Free", "Claim", "Congratulations!", "Ok".
constexpr int kOpenRow = 7;
constexpr int kStarRow = 8;
constexpr int kFreeRow = 19;
constexpr int kClaimRow = 97;
constexpr int kCongratulationsRow = 22;
constexpr int kOkRow = 83;

// The reward pictures of each day, by the reward panel's picture names.
const char* const kDayItems[PanelDaily::kDayCount][2] = {
    {"Undo", nullptr},   {"ForeseeACard", nullptr}, {"RemoveBarrier", nullptr}, {"Joker", nullptr},
    {"Hammer", nullptr}, {"Joker", "Undo"},         {"Hammer", "ForeseeACard"},
};

// Ties the button's own label to a language row. The label is searched among the children and the
// first text found is taken, so call this before adding other texts to the button; a button
// without a label is left as it is.
void BindButtonRow(engine::Button* button, int row) {
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true))
        MultiLanguage::Bind(label, row);
}

// Days 1 to 4 in the upper row, 5 to 7 below.
Vector2 DayPosition(int i) {
    // With i counted from zero, 0 to 3 gives x = -225, -75, 75, 225 and 4 to 6 gives -150, 0, 150,
    // so both rows are centred. The step of 150 leaves 10 between tiles 140 wide, and the rows,
    // 240 apart, leave 20 between tiles 220 high.
    if (i < 4) return {-225.0f + 150.0f * static_cast<float>(i), 130};
    return {-150.0f + 150.0f * static_cast<float>(i - 4), -110};
}

// Makes the tile for day i + 1 and stores its parts at index i of the panel's arrays, so i must
// stay within 0 to kDayCount - 1. The panel component must exist before the call, because its
// outline colours are read here. The mark and the lock are made switched off, so a fresh tile
// shows neither.
void BuildDay(Scene& scene, GameObject* body, PanelDaily* p, int i) {
    const auto k = static_cast<std::size_t>(i);
    GameObject* tile =
        LayoutKit::Node(scene, body, "Day" + std::to_string(i + 1), {140, 220}, DayPosition(i));
    p->slot[k] = tile;
    GameObject* mark = LayoutKit::PictureNode(scene, tile, "Mark", "DailyLoginCurrent", {156, 236});
    mark->GetComponent<engine::Image>()->SetColor({1, 0.85f, 0.3f, 1});
    mark->SetActive(false);
    p->markGo[k] = mark;
    p->slotImage[k] = LayoutKit::Picture(tile, "DailyLoginDay", {1, 0.95f, 0.85f, 1});
    // Word and number are two labels, so the word alone is tied to the language row and the number
    // stays as built.
    engine::Text* day =
        MultiLanguage::Bind(LayoutKit::Label(scene, tile, "DayText", "Day", 26, {130, 34}, {0, 88}), kDayRow);
    auto* outline = day->gameObject()->AddComponent<engine::Outline>();
    outline->SetEffectColor(p->bonusTextOutlineColor[0]);
    p->bonusTextOutline[k] = outline;
    engine::Text* number =
        LayoutKit::Label(scene, tile, "Number", std::to_string(i + 1), 30, {130, 36}, {0, 56});
    number->gameObject()->AddComponent<engine::Outline>()->SetEffectColor(p->bonusTextOutlineColor[0]);

    GameObject* reward = LayoutKit::Node(scene, tile, "Bonus", {120, 100}, {0, -20});
    // A null second name means one reward. The loop must stop before it, as a std::string can't be
    // made from a null pointer. Days 6 and 7 have two: 64 wide at x -28 and 28, they cover -60 to
    // 4 and -4 to 60, which fills the 120 of the node with an overlap of 8. A single one is 90
    // wide in the middle.
    const bool two = kDayItems[i][1] != nullptr;
    for (int item = 0; item < (two ? 2 : 1); ++item) {
        const std::string name = kDayItems[i][item];
        const float x = two ? (item == 0 ? -28.0f : 28.0f) : 0.0f;
        LayoutKit::PictureNode(scene, reward, name, "BonusGet_" + name,
                               two ? Vector2{64, 64} : Vector2{90, 90}, {x, 0});
        // Each day gives one of each.
        LayoutKit::Label(scene, tile, name + "Amount", "x1", 22, {60, 26}, {x, -78}, kInk);
    }
    // The amount labels hang on the tile and not on this node, so moving or hiding the reward
    // pictures leaves the amounts in place.
    p->bonus[k] = reward;
    p->bonusPos[k] = LayoutKit::Node(scene, tile, "BonusPos", {10, 10}, {0, -90});

    // Made last, the full size of the tile and partly transparent, so the day below still shows
    // through. The check mark is its child and comes and goes with it.
    GameObject* lock = LayoutKit::PictureNode(scene, tile, "Lock", "DailyLoginMask", {140, 220});
    lock->GetComponent<engine::Image>()->SetColor({0.2f, 0.2f, 0.25f, 0.55f});
    LayoutKit::PictureNode(scene, lock, "Check", "CheckMark", {80, 80}, {0, -20})
        ->GetComponent<engine::Image>()
        ->SetColor({0.3f, 0.85f, 0.3f, 1});
    lock->SetActive(false);
    p->lockGo[k] = lock;
}

GameObject* BuildDaily(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::UIDailyLogin)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelDaily>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {660, 900});
    LayoutKit::AddImage(body, "MapDailyBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "Title", "Daily Bonus", 46, {560, 70}, {0, 385}, kInk),
                        kDailyBonusRow);
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "Return", "", 24, {600, 60}, {0, 320}, kInk),
                        kReturnRow);
    // DayPosition and kDayItems are laid out for seven days; a larger kDayCount would leave null
    // names in the table and run the lower row off to the right.
    for (int i = 0; i < PanelDaily::kDayCount; ++i) BuildDay(scene, body, p, i);

    // One node holds the label and the time. The label covers x -285 to 45 and the time 50 to 290,
    // so a longer translation has 330 units before it meets the time.
    GameObject* wait = LayoutKit::Node(scene, body, "Wait", {600, 50}, {0, -275});
    MultiLanguage::Bind(
        LayoutKit::Label(scene, wait, "Label", "Next reward in", 26, {330, 50}, {-120, 0}, kInk), kNextRow);
    p->textTimeLeft = LayoutKit::Label(scene, wait, "TimeLeft", "", 28, {240, 50}, {170, 0}, kInk);

    GameObject* collect = LayoutKit::Node(scene, body, "Collect", {300, 100}, {0, -360});
    BindButtonRow(LayoutKit::MakeButton(scene, collect, "CollectButton", "Collect", {280, 100}, {}, p,
                                        [p] { p->ButtonCollect(); }),
                  kCollectRow);
    collect->SetActive(false);
    // The stored object is the wrapper node and not the button, so the panel switches the whole
    // group.
    p->collectGo = collect;
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {290, 420}, p, [p] { p->Exit(); });

    // The flying reward pictures, their trails and the landing burst: templates, switched off.
    const char* flights[2] = {"MapDailyFly0", "MapDailyFly1"};
    // Picture f goes with trail f. Two pairs match the two columns of kDayItems, the most a day
    // can give.
    for (int f = 0; f < 2; ++f) {
        GameObject* fly = LayoutKit::PictureNode(scene, body, flights[f], flights[f], {70, 70});
        fly->SetActive(false);
        p->bonusGo[static_cast<std::size_t>(f)] = fly;
        GameObject* trail =
            LayoutKit::PictureNode(scene, body, "Trail" + std::to_string(f), "MapDailyTrail", {30, 30});
        trail->GetComponent<engine::Image>()->SetColor({1, 1, 0.7f, 0.7f});
        trail->SetActive(false);
        p->trail[static_cast<std::size_t>(f)] = trail;
    }
    GameObject* effect = LayoutKit::Node(scene, body, "AddEffect", {10, 10});
    LayoutKit::Sparkle(scene, effect, "Sparkle");
    effect->SetActive(false);
    p->addEffect = effect;
    return root;
}

GameObject* BuildBoxInfo(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::BoxInfo)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelBoxInfo>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {600, 620});
    LayoutKit::AddImage(body, "BoxInfoBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "Title", "Reward", 46, {420, 70}, {0, 245}, kInk),
                        kRewardRow);
    LayoutKit::PictureNode(scene, body, "Box", "map_level_box", {160, 140}, {0, 120})
        ->GetComponent<engine::Image>()
        ->SetColor({0.75f, 0.5f, 0.25f, 1});
    p->desText = LayoutKit::Label(scene, body, "Description", "", 28, {520, 90}, {0, 0}, kInk);
    p->sliderImage = LayoutKit::Bar(scene, body, "Slider", {440, 44}, {0, -90});
    p->sliderText = LayoutKit::Label(scene, body, "SliderText", "", 28, {440, 44}, {0, -90});
    BindButtonRow(LayoutKit::MakeButton(scene, body, "PlayButton", "Play!", {260, 100}, {0, -210}, p,
                                        [p] { p->Play(); }),
                  kPlayRow);
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {260, 270}, p, [p] { p->Exit(); });
    return root;
}

GameObject* BuildBoxAgain(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, PanelBoxAgain::kLayoutName);
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelBoxAgain>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {560, 560});
    LayoutKit::AddImage(body, "BoxAgainBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "Title", "Reward", 46, {480, 70}, {0, 215}, kInk),
                        kRewardRow);
    // The component must exist first: the starting picture is read from its own list, and boxImage
    // is kept so that the panel can swap it.
    p->boxImage =
        LayoutKit::Picture(LayoutKit::Node(scene, body, "Box", {180, 160}, {0, 60}), p->boxSprite[0]);
    engine::Button* watch = LayoutKit::MakeButton(scene, body, "WatchButton", "Watch", {260, 100}, {0, -160},
                                                  p, [p] { p->WatchVideo(); });
    BindButtonRow(watch, kWatchRow);
    // A child of the button, so it moves and hides with it. The button's left edge is at -130 and
    // the picture covers -120 to -70, which keeps the middle for the label.
    LayoutKit::PictureNode(scene, watch->gameObject(), "Video", "VideoButton", {50, 40}, {-95, 0});
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {240, 240}, p, [p] { p->Exit(); });
    return root;
}

GameObject* BuildGetSeed(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::GetSeed)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelGetSeed>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {520, 460});
    LayoutKit::AddImage(body, "GetSeedBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    MultiLanguage::Bind(
        LayoutKit::Label(scene, body, "Title", "Congratulations!", 40, {460, 70}, {0, 160}, kInk),
        kCongratulationsRow);
    LayoutKit::PictureNode(scene, body, "Seed", "SeedIcon", {120, 120}, {-50, 20});
    p->seedCountText = LayoutKit::Label(scene, body, "Count", "", 44, {160, 80}, {90, 20}, kInk);
    BindButtonRow(LayoutKit::MakeButton(scene, body, "AwesomeButton", "Ok", {220, 90}, {0, -150}, p,
                                        [p] { p->ButtonAwesome(); }),
                  kOkRow);
    return root;
}

GameObject* BuildUpdateVersion(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::UpdateVersion)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelUpdateVersion>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {560, 520});
    LayoutKit::AddImage(body, "UpdateVersionBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    MultiLanguage::Bind(
        LayoutKit::Label(scene, body, "Title", "Congratulations!", 40, {400, 70}, {0, 190}, kInk),
        kCongratulationsRow);
    LayoutKit::PictureNode(scene, body, "Coins", "BonusGet_Coins", {110, 110}, {-60, 40});
    // Taken from the constant, so the shown amount follows it: a kCoins of 50 would read x50.
    LayoutKit::Label(scene, body, "Amount", "x" + std::to_string(PanelUpdateVersion::kCoins), 44, {160, 80},
                     {80, 40}, kInk);
    BindButtonRow(LayoutKit::MakeButton(scene, body, "AwesomeButton", "Collect", {240, 90}, {0, -160}, p,
                                        [p] { p->ButtonAwesome(); }),
                  kCollectRow);
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {250, 230}, p, [p] { p->Exit(); });
    return root;
}

GameObject* BuildBoxBonus(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::BoxBonus)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelBoxBonus>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {620, 800});
    LayoutKit::AddImage(body, "BoxBonusBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "Title", "Reward", 46, {440, 70}, {0, 340}, kInk),
                        kRewardRow);
    // Closed and open box are two pictures, each with its own animation on the same skeleton name.
    // The open one is 40 wider and 30 higher, stands 10 above, and starts off.
    GameObject* box = LayoutKit::PictureNode(scene, body, "Box", "map_level_box", {220, 190}, {0, 120});
    box->GetComponent<engine::Image>()->SetColor({0.75f, 0.5f, 0.25f, 1});
    p->skeletonGraphic = box->AddComponent<engine::SkeletonAnimation>(LevelBox::kSkeletonName);
    GameObject* glow =
        LayoutKit::PictureNode(scene, body, "BoxOpen", "map_level_box_open", {260, 220}, {0, 130});
    glow->GetComponent<engine::Image>()->SetColor({1, 0.9f, 0.5f, 0.8f});
    p->skeletonGraphic1 = glow->AddComponent<engine::SkeletonAnimation>(LevelBox::kSkeletonName);
    glow->SetActive(false);

    // Time and Free share one spot, with Time on and Free off at the start. Whoever turns one on
    // must turn the other off, or the texts overlap.
    GameObject* time = LayoutKit::Node(scene, body, "Time", {300, 60}, {0, -40});
    p->timeText = LayoutKit::Label(scene, time, "Text", "", 40, {300, 60}, {}, kInk);
    p->timeGo = time;
    GameObject* free = LayoutKit::Node(scene, body, "Free", {300, 60}, {0, -40});
    MultiLanguage::Bind(LayoutKit::Label(scene, free, "Text", "Free", 44, {300, 60}, {}, kInk), kFreeRow);
    free->SetActive(false);
    p->freeGo = free;

    // The button gets an empty label because it carries two lines of its own: Open at y 22 and the
    // price at -22. Each is 44 high, so they meet in the middle and use 88 of the 100 units.
    engine::Button* gold = LayoutKit::MakeButton(scene, body, "GoldButton", "", {240, 100}, {-130, -170}, p,
                                                 [p] { p->ButtonGold(); });
    p->goldButton = gold->gameObject();
    MultiLanguage::Bind(LayoutKit::Label(scene, gold->gameObject(), "Open", "Open", 30, {220, 44}, {0, 22}),
                        kOpenRow);
    // Coin and price hang on one node, so the price line can be hidden while the word Open stays.
    GameObject* priceGroup = LayoutKit::Node(scene, gold->gameObject(), "Price", {200, 44}, {0, -22});
    LayoutKit::PictureNode(scene, priceGroup, "Coin", "BonusGet_Coins", {36, 36}, {-40, 0});
    p->priceText = LayoutKit::Label(scene, priceGroup, "Text", "", 30, {100, 44}, {20, 0});
    p->priceGo = priceGroup;
    engine::Button* video = LayoutKit::MakeButton(scene, body, "VideoButton", "", {240, 100}, {130, -170}, p,
                                                  [p] { p->ButtonVideo(); });
    p->videoButton = video->gameObject();
    LayoutKit::PictureNode(scene, video->gameObject(), "Video", "VideoButton", {50, 40}, {-70, 0});
    p->videoText = LayoutKit::Label(scene, video->gameObject(), "Text", "30M", 32, {140, 60}, {30, 0});
    engine::Button* claim = LayoutKit::MakeButton(scene, body, "ClaimButton", "Claim", {260, 100}, {0, -300},
                                                  p, [p] { p->Claim(); });
    BindButtonRow(claim, kClaimRow);
    claim->gameObject()->SetActive(false);
    p->claimButton = claim->gameObject();
    p->exitButton = LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {270, 360}, p, [p] {
                        p->ExitPanel();
                    })->gameObject();

    // The reward slots, one per entry of the reward layout; the opening reveals those above 0.
    GameObject* slots = LayoutKit::Node(scene, body, "Slot", {560, 120});
    // The order is the index into bonusText and bonusSlot, so it must follow the reward layout:
    // index 2 is Joker, 9 is Undo. A larger kSlotCount would leave null names at the end, which
    // the string join below can't take; a smaller one doesn't compile.
    const char* const items[PanelBoxBonus::kSlotCount] = {
        "Coins",     "Lives",        "Joker",         "Hammer",    "Add5Cards",
        "AllFaceUp", "ForeseeACard", "RemoveBarrier", "Fireworks", "Undo"};
    // No position is given, so the slots lie on top of each other until they are placed.
    for (int i = 0; i < PanelBoxBonus::kSlotCount; ++i) {
        GameObject* s =
            LayoutKit::PictureNode(scene, slots, items[i], std::string("BonusGet_") + items[i], {90, 90});
        p->bonusText[static_cast<std::size_t>(i)] =
            LayoutKit::Label(scene, s, "Count", "", 30, {100, 40}, {0, -60}, kInk);
        s->SetActive(false);
        p->bonusSlot[static_cast<std::size_t>(i)] = s;
    }
    // Slots and group are both off, so a reward is seen only once its slot and the group are
    // switched on.
    slots->SetActive(false);
    p->slot = slots;
    return root;
}

GameObject* BuildStarBonus(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::StarBonus)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelStarBonus>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {660, 900});
    // The exit button is a child of the root, so moving or hiding the body doesn't carry it along.
    // That is why exitSlot takes both, the body first and the button at the end of this method.
    p->exitSlot.emplace_back(body);
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "Title", "Reward", 46, {500, 70}, {0, 400}),
                        kRewardRow);
    engine::Button* box =
        LayoutKit::MakeButton(scene, body, "Box", "", {240, 210}, {0, -40}, p, [p] { p->ButtonOpen(); });
    box->GetComponent<engine::Image>()->SetSprite("StarBonusBox");
    box->GetComponent<engine::Image>()->SetColor({0.95f, 0.75f, 0.3f, 1});
    p->bonusBox = box->gameObject()->AddComponent<engine::SkeletonAnimation>(PanelStarBonus::kSkeletonName);
    for (int k = 0; k < PanelStarBonus::kSlotCount; ++k) {
        const auto n = static_cast<std::size_t>(k);
        // k = 0, 1, 2 gives x = -225, 0, 225; at 220 wide the lights are 5 apart. The cards below
        // get no position, so they start stacked in one spot.
        GameObject* light = LayoutKit::PictureNode(scene, body, "Light" + std::to_string(k), "StarBonusLight",
                                                   {220, 220}, {225.0f * static_cast<float>(k) - 225, 300});
        p->rotateLight[n] = light;
        GameObject* card =
            LayoutKit::PictureNode(scene, body, "Card" + std::to_string(k), "StarBonusCard", {180, 220});
        card->GetComponent<engine::Image>()->SetColor({0.55f, 0.35f, 0.75f, 1});
        p->bonusBG[n] = card;
        // The face is 5 units smaller than the card on each side and starts off, which leaves the
        // card looking turned down. Item and count are its children, so switching it on reveals
        // both at once.
        GameObject* face = LayoutKit::PictureNode(scene, card, "Face", "StarBonusCardFace", {170, 210});
        face->GetComponent<engine::Image>()->SetColor({1, 0.95f, 0.85f, 1});
        p->bonusImage[n] =
            LayoutKit::Picture(LayoutKit::Node(scene, face, "Item", {90, 90}, {0, 20}), "BonusGet_Coins");
        p->bonusCountText[n] = LayoutKit::Label(scene, face, "Count", "", 34, {160, 50}, {0, -70}, kInk);
        face->SetActive(false);
        p->bonusSlot[n] = face;
        // The sparkle hangs on the card and not on the face, so it can play while the face is
        // still off.
        GameObject* sparkle = LayoutKit::Node(scene, card, "Sparkle", {10, 10});
        LayoutKit::Sparkle(scene, sparkle, "Burst");
        sparkle->SetActive(false);
        p->starParticle[n] = sparkle;
    }
    engine::Button* exit = LayoutKit::MakeButton(scene, root, "ExitButton", "Collect", {260, 100}, {0, -400},
                                                 p, [p] { p->Exit(); });
    BindButtonRow(exit, kCollectRow);
    exit->gameObject()->SetActive(false);
    p->exitButton = exit->gameObject();
    p->exitSlot.emplace_back(exit->gameObject());
    return root;
}

GameObject* BuildStarBonusInfo(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::StarBonusInfo)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelStarBonusInfo>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {560, 560});
    LayoutKit::AddImage(body, "StarBonusInfoBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "Title", "Star", 46, {480, 70}, {0, 210}, kInk),
                        kStarRow);
    GameObject* box = LayoutKit::PictureNode(scene, body, "Box", "StarBonusBox", {200, 170}, {0, 40});
    box->GetComponent<engine::Image>()->SetColor({0.95f, 0.75f, 0.3f, 1});
    // Uses the same skeleton as the bonus panel's box, so both rely on the one Register stores
    // under PanelStarBonus::kSkeletonName.
    p->sg = box->AddComponent<engine::SkeletonAnimation>(PanelStarBonus::kSkeletonName);
    GameObject* count = LayoutKit::Node(scene, body, "Count", {300, 60}, {0, -120});
    LayoutKit::PictureNode(scene, count, "Star", "map_level_star", {50, 50}, {-70, 0})
        ->GetComponent<engine::Image>()
        ->SetColor({1, 0.85f, 0.2f, 1});
    p->countText = LayoutKit::Label(scene, count, "Text", "", 36, {160, 60}, {40, 0}, kInk);
    BindButtonRow(
        LayoutKit::MakeButton(scene, body, "OkButton", "Ok", {200, 90}, {0, -210}, p, [p] { p->Exit(); }),
        kOkRow);
    return root;
}

// The farm icon is looked up by path while this panel is built, so the map has to be in the scene
// by then; when it is not found, feedIcon is left as it was. The body has no background picture
// and no animator.
GameObject* BuildBoxBonusPanel(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::BoxBonusPanel)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelBoxBonusPanel>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {620, 600});
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "Title", "Reward", 46, {500, 70}, {0, 260}),
                        kRewardRow);
    // The order here is the index into count and bonusGo, so it has to agree with the order in
    // which the panel reads its rewards.
    const char* const items[4] = {"BonusGet_Joker", "BonusGet_Hammer", "BonusGet_Add5Cards", "FarmAnimal_0"};
    for (int k = 0; k < 4; ++k) {
        GameObject* slot =
            LayoutKit::PictureNode(scene, body, "Slot" + std::to_string(k), items[k], {150, 150});
        p->count[static_cast<std::size_t>(k)] =
            LayoutKit::Label(scene, slot, "Count", "", 44, {150, 60}, {0, -100});
        slot->SetActive(false);
        p->bonusGo[static_cast<std::size_t>(k)] = slot;
    }
    // The farm icon it points out is the endless map's.
    if (engine::GameObject* icon = scene.Find("/Level/MapCanvas/UIMap/FeedIcon", true))
        p->feedIcon = icon->GetComponent<FeedIcon>();
    return root;
}

}  // namespace

// Storing a builder doesn't run it, so the order of the layouts is free, but the star box skeleton
// has to be registered before a panel that names it is built. The daily panel and the open-again
// offer go by another way: BuildPanelDaily makes them directly.
void MapRewardLayouts::Register() {
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::BoxBonusPanel)), BuildBoxBonusPanel);
    // AddAnimation returns the data itself, so the clips chain. The names are keys, spelling
    // included, and each comes with its length in seconds.
    engine::SkeletonData starBox;
    starBox.AddAnimation("whereabouts", 0.6f)
        .AddAnimation("standby", 1.0f)
        .AddAnimation("oppen1", 1.0f)
        .AddAnimation("oppen2", 0.85f)
        .AddAnimation("box", 1.0f);
    engine::SkeletonData::Register(PanelStarBonus::kSkeletonName, std::move(starBox));
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::StarBonus)), BuildStarBonus);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::StarBonusInfo)), BuildStarBonusInfo);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::BoxBonus)), BuildBoxBonus);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::GetSeed)), BuildGetSeed);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::UpdateVersion)), BuildUpdateVersion);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::BoxInfo)), BuildBoxInfo);
}

// Both panels end up switched off under stackPanels, and whoever enters one has to switch it on.
// The daily panel alone is returned; the open-again offer must be found as a child by its name.
GameObject* MapRewardLayouts::BuildPanelDaily(Scene& scene, GameObject* stackPanels) {
    GameObject* panel = BuildDaily(scene, stackPanels);
    panel->SetActive(false);
    // The open-again offer has no panel kind either; it is entered as this child.
    BuildBoxAgain(scene, stackPanels)->SetActive(false);
    return panel;
}
