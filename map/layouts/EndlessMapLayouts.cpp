/*
 * Builds the scrolling level map in code and works out where a level stands on it. Register stores
 * the level box's skeleton and the map's builder by name; the builder stacks the pages in the
 * scroll content, hangs the boxes, avatar and unlock effect beside them, lays the fixed buttons
 * over the scroll view and hands the parts to the map component's fields. Buttons, road and boxes
 * take their places from the same two position functions, so a change there moves them together.
 */
#include "map/layouts/EndlessMapLayouts.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "farm/layouts/FarmLayouts.h"
#include "foundation/AudioManager.h"
#include "foundation/SceneManager.h"
#include "foundation/SceneMngr.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/Language.h"
#include "localization/MultiLanguage.h"
#include "map/HardLevelAni.h"
#include "map/LevelButton.h"
#include "map/MapBottomItems.h"
#include "map/MapSlice.h"
#include "map/UIMap.h"
#include "rewards/LevelBox.h"
#include "rewards/layouts/TaskLayouts.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

// Sixteen buttons at this spacing fill 1920, the height of pages 1 and 2. With the first at 60 the
// last stands at 60 + 15 * 120 = 1860, so the next page's first button follows 120 above it. Page
// 0 is 1918 high, which makes that one gap 118.
constexpr float kButtonSpacing = 120;
constexpr float kFirstButtonY = 60;
// The road winds left and right over eight buttons.
constexpr float kRoadX[8] = {0, 150, 220, 150, 0, -150, -220, -150};
// Text rows: "Home", "Hard".
constexpr int kHomeRow = 14;
constexpr int kHardRow = 55;

// "Map" in the 20 languages, in the text table's column order.
const std::vector<std::string> kMapTexts = {
    "Map",   "Mapa",  "Mapa", "خريطة",  "Carte", "マップ", "Karte", "지도", "地圖",   "नक्शा",
    "Карта", "Mappa", "Peta", "Harita", "Kaart", "Karta",  "Hartă", "Mapa", "Χάρτης", "Térkép",
};

// Indexed by page without a range check: a further page needs an entry here as well as in the
// header's arrays.
const engine::Color kPageColor[3] = {
    {0.55f, 0.78f, 0.42f, 1}, {0.5f, 0.74f, 0.4f, 1}, {0.58f, 0.8f, 0.46f, 1}};

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
}

// A UI node placed from the bottom centre of its parent, with its pivot at its own bottom centre when
// `bottomPivot`.
GameObject* BottomNode(Scene& scene, GameObject* parent, const std::string& name, Vector2 size, Vector2 pos,
                       bool bottomPivot) {
    GameObject* object = LayoutKit::Node(scene, parent, name, size);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    // Without the flag the pivot stays as Node left it. Pages and the content need the bottom
    // pivot, since their positions are those of their lower edges.
    if (bottomPivot) rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition(pos);
    return object;
}

// Makes one button of a page and fills its component's fields. The component is added first
// because its own sprite table and star positions are read while the children are made.
LevelButton* BuildLevelButton(Scene& scene, GameObject* page, int i) {
    GameObject* root = BottomNode(scene, page, "LevelButton" + std::to_string(i), {110, 110},
                                  EndlessMapLayouts::ButtonPosition(i), false);
    auto* button = root->AddComponent<LevelButton>();
    button->levelButtonImage = LayoutKit::AddImage(root, button->levelButtonSprite[0]);
    root->AddComponent<engine::Button>();
    engine::Text* number = LayoutKit::Label(scene, root, "Number", "", 40, {110, 60}, {0, 6});
    auto* outline = number->gameObject()->AddComponent<engine::Outline>();
    outline->SetEffectDistance({2, -2});
    button->levelIndexText = number;
    GameObject* stars = LayoutKit::Node(scene, root, "Stars", {130, 40}, {0, -58});
    // The star picture is 180 wide, so these give 37.8, 45 and 37.8: the middle star is a little
    // larger.
    const float scales[3] = {0.21f, 0.25f, 0.21f};
    for (int s = 0; s < 3; ++s) {
        const auto k = static_cast<std::size_t>(s);
        GameObject* star =
            LayoutKit::PictureNode(scene, stars, "Star" + std::to_string(s), "map_level_star", {180, 180});
        star->GetComponent<engine::Image>()->SetColor({1, 0.85f, 0.2f, 1});
        star->transform().SetLocalPosition(button->starPos[k]);
        star->transform().SetLocalScale({scales[s], scales[s], 1});
        button->levelButtonStar[k] = star;
    }
    GameObject* tag = LayoutKit::PictureNode(scene, root, "Hard", "map_hard_tag", {90, 34}, {0, 62});
    tag->GetComponent<engine::Image>()->SetColor({0.85f, 0.15f, 0.15f, 1});
    LayoutKit::Label(scene, tag, "Text", "Hard", 22, {90, 34})
        ->gameObject()
        ->AddComponent<MultiLanguage>(kHardRow);
    tag->AddComponent<HardLevelAni>();
    // A new button carries no hard mark; the tag is reached through hardTag and has to be switched
    // on for a hard level.
    tag->SetActive(false);
    button->hardTag = tag;
    return button;
}

// The dots of the road from button i to the next one (on the next page for the last).
void BuildRoad(Scene& scene, GameObject* page, int count, float height) {
    for (int i = 0; i < count; ++i) {
        const Vector2 from = EndlessMapLayouts::ButtonPosition(i);
        // For the last button this asks for index 16, one past the page. The road's x repeats
        // every eight buttons and a page holds sixteen, so the x is that of the next page's first
        // button.
        Vector2 to = EndlessMapLayouts::ButtonPosition(i + 1);
        // The y comes from the page's real height: on page 0 it is 1918 + 60 = 1978, where the
        // plain formula would give 1980.
        if (i == count - 1) to.y = height + kFirstButtonY;
        // The dots stand at a quarter, half and three quarters of the way, clear of both buttons.
        // From button 0 at (0, 60) to button 1 at (150, 180) they fall on (37.5, 90), (75, 120)
        // and (112.5, 150).
        for (int dot = 1; dot <= 3; ++dot) {
            const float f = static_cast<float>(dot) / 4.0f;
            GameObject* d =
                BottomNode(scene, page, "Road" + std::to_string(i) + "_" + std::to_string(dot), {18, 18},
                           {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}, false);
            LayoutKit::Picture(d, "map_road_dot", {0.93f, 0.86f, 0.62f, 1});
        }
    }
}

// Makes page p with its lower edge at y in the content. The buttons are appended in road order, so
// levelButton[i] is the one at ButtonPosition(i), i levels after startIndex.
MapSlice* BuildPage(Scene& scene, GameObject* content, int p, float y) {
    const auto k = static_cast<std::size_t>(p);
    const float height = EndlessMapLayouts::kPageHeight[k];
    GameObject* root =
        BottomNode(scene, content, "MapSlice" + std::to_string(p), {720, height}, {0, y}, true);
    // Flat grass, a shade per page, so the road's pages read as one field.
    LayoutKit::Picture(root, "", kPageColor[p]);
    auto* page = root->AddComponent<MapSlice>();
    page->startIndex = EndlessMapLayouts::kStartIndex[k];
    // The road is made before the buttons, so its dots come earlier among the page's children.
    BuildRoad(scene, root, EndlessMapLayouts::kButtonCount[k], height);
    for (int i = 0; i < EndlessMapLayouts::kButtonCount[k]; ++i)
        page->levelButton.emplace_back(BuildLevelButton(scene, root, i));
    return page;
}

LevelBox* BuildBox(Scene& scene, GameObject* content, int index) {
    const int level = EndlessMapLayouts::kBoxLevel[static_cast<std::size_t>(index)];
    Vector2 at = EndlessMapLayouts::LevelPosition(level);
    // The box is moved 140 from its level's button towards the middle of the road, so it stays on
    // the screen. Level 10 has x 150 and its box 10; level 22 has x -150 and its box -10.
    at.x += at.x >= 0 ? -140.0f : 140.0f;
    GameObject* root = BottomNode(scene, content, "LevelBox" + std::to_string(index), {100, 90}, at, false);
    auto* box = root->AddComponent<LevelBox>();
    box->index = index;
    box->levelIndex = level;
    // First child: the opened look, shown over the closed box.
    GameObject* opened = LayoutKit::PictureNode(scene, root, "Opened", "map_level_box_open", {100, 90});
    box->ani1 = opened->AddComponent<engine::SkeletonAnimation>(LevelBox::kSkeletonName);
    opened->SetActive(false);
    // Box 9, the one behind level 250, has the big picture.
    LayoutKit::AddImage(root, index == 9 ? "map_level_box_big" : "map_level_box", {0.75f, 0.5f, 0.25f, 1});
    // The closed look on the root and the opened look on the child each have their own player of
    // the same skeleton, so they can be animated apart.
    box->ani = root->AddComponent<engine::SkeletonAnimation>(LevelBox::kSkeletonName);
    root->AddComponent<engine::Button>()->AddListener(box, [box] { box->ShowBoxPanel(); });
    return box;
}

GameObject* BuildMap(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, UIMap::kLayoutName);
    LayoutKit::AddImage(root, "", {0.47f, 0.7f, 0.38f, 1});
    auto* map = root->AddComponent<UIMap>();

    // The viewport takes the drags; the content moves in it, held in range by the map itself.
    GameObject* viewport = LayoutKit::FullScreen(scene, root, "Scroll");
    LayoutKit::AddImage(viewport, "", engine::Color::Clear());
    auto* scroll = viewport->AddComponent<engine::ScrollView>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollView::MovementType::Unrestricted);
    // The content has no height of its own; the pages are placed by offset from its bottom. Its
    // start of 99990 and page 0's -99990 cancel out, which puts page 0's lower edge at the bottom
    // of the viewport.
    GameObject* content =
        BottomNode(scene, viewport, "Content", {720, 0}, {0, EndlessMapLayouts::kContentStartY}, true);
    scroll->SetContent(content->GetComponent<engine::RectTransform>());
    map->scrollRect = scroll;

    // Each page starts where the one below ends: -99990, -98072 and -96152.
    float y = EndlessMapLayouts::kPageBaseY;
    for (int p = 0; p < UIMap::kPageCount; ++p) {
        MapSlice* page = BuildPage(scene, content, p, y);
        map->mapSlice[static_cast<std::size_t>(p)] = page;
        map->mapSliceRect[static_cast<std::size_t>(p)] = page->GetComponent<engine::RectTransform>();
        y += EndlessMapLayouts::kPageHeight[static_cast<std::size_t>(p)];
    }
    // The boxes hang from the content, not from a page, because most of them stand above the three
    // pages built here. Level 400, for one, lies eight full cycles up.
    for (int i = 0; i < LevelBox::kBoxCount; ++i) map->levelBox.emplace_back(BuildBox(scene, content, i));

    // The avatar's own position is the point it marks; its pictures are raised by 70, so placing
    // it on a button leaves the number visible.
    GameObject* avatar = BottomNode(scene, content, "Avatar", {100, 100}, {0, 0}, false);
    // The highlight glows round the marker, above the button it stands on, so the number stays clear.
    GameObject* light =
        LayoutKit::PictureNode(scene, avatar, "Light", "map_avatar_light", {112, 112}, {0, 70});
    light->GetComponent<engine::Image>()->SetColor({1, 0.95f, 0.5f, 0.45f});
    map->avatarLight = light;
    LayoutKit::PictureNode(scene, avatar, "Face", "map_avatar", {80, 80}, {0, 70});
    map->avatar = avatar->GetComponent<engine::RectTransform>();

    GameObject* effect = BottomNode(scene, content, "UnlockEffect", {160, 160}, {0, 0}, false);
    LayoutKit::Picture(effect, "map_unlock_effect", {1, 1, 0.6f, 0.8f});
    LayoutKit::Sparkle(scene, effect, "Sparkle");
    effect->SetActive(false);
    map->unlockEffet = effect;

    // Over the scroll view: the way back to the level screen.
    engine::Button* home =
        LayoutKit::MakeButton(scene, root, "HomeButton", "Home", {150, 80}, {-270, 580}, map, [] {
            PlayTap();
            if (SceneManager* scenes = SceneManager::instance) scenes->GotoMenu();
        });
    // The label is looked up even if inactive; without one the button simply has no translated
    // text.
    if (auto* label = home->gameObject()->GetComponentInChildren<engine::Text>(true))
        label->gameObject()->AddComponent<MultiLanguage>(kHomeRow);
    // The star bonus: its box with the counter of collected stars.
    engine::Button* stars = LayoutKit::MakeButton(scene, root, "StarBonusButton", "", {120, 110}, {285, 455},
                                                  map, [map] { map->OpenStarBonus(); });
    stars->GetComponent<engine::Image>()->SetSprite("StarBonusBox");
    stars->GetComponent<engine::Image>()->SetColor({0.95f, 0.75f, 0.3f, 1});
    map->starBonusIcon = stars->gameObject();
    map->starBonusText =
        LayoutKit::Label(scene, stars->gameObject(), "Count", "0/20", 28, {120, 40}, {0, -40});
    map->starBonusText->gameObject()->AddComponent<engine::Outline>();
    // The farm icon, at the top right: its tap takes the player to the level screen's farm tab.
    FarmLayouts::BuildFeedIcon(scene, root, {290, 570}, [] {
        // The menu is asked for before the tab is tapped. A missing scene manager, switcher, bar
        // or tab component skips just the step that needs it.
        if (SceneManager* scenes = SceneManager::instance) scenes->GotoMenu();
        SceneMngr* switcher = SceneMngr::Instance();
        engine::GameObject* bar = switcher ? switcher->mapBottomItems.Get() : nullptr;
        if (auto* tabs = bar ? bar->GetComponent<MapBottomItems>() : nullptr) tabs->OnButtonFarmTaped();
    });

    GameObject* welcome =
        LayoutKit::PictureNode(scene, root, "Welcome", "map_welcome_sign", {240, 100}, {0, 575});
    welcome->SetActive(false);
    map->objWelcome = welcome;
    // Made before the quest below, which is given this object to show with its tip.
    GameObject* mask = LayoutKit::FullScreen(scene, root, "TaskTipMask");
    LayoutKit::AddImage(mask, "", {0, 0, 0, 0.6f});
    mask->SetActive(false);
    map->taskTipMask = mask;
    // The timed quest under the top row; its first-completion tip dims the map with the mask above.
    TaskLayouts::BuildLevelTask(scene, root, {0, 430}, mask);
    return root;
}

}  // namespace

// The index is not limited to one page. The double remainder keeps the table index in 0 to 7 for
// negative numbers too: -1 gives 7, so x is -150 and y is 60 - 120 = -60.
Vector2 EndlessMapLayouts::ButtonPosition(int buttonIndex) {
    return {kRoadX[((buttonIndex % 8) + 8) % 8],
            kFirstButtonY + kButtonSpacing * static_cast<float>(buttonIndex)};
}

// Levels count from 1. Level 50 is 49 steps in: cycle 1, remainder 1, so it lies on page 0 at
// (150, 180) and in the content at y -99990 + 5758 + 180 = -94052.
Vector2 EndlessMapLayouts::LevelPosition(int level) {
    const int total = kButtonCount[0] + kButtonCount[1] + kButtonCount[2];
    float cycleHeight = 0;
    for (const float h : kPageHeight) cycleHeight += h;
    const int cycle = (level - 1) / total;
    int within = (level - 1) % total;
    float pageY = kPageBaseY + static_cast<float>(cycle) * cycleHeight;
    for (std::size_t p = 0; p < kPageHeight.size(); ++p) {
        if (within < kButtonCount[p]) {
            const Vector2 at = ButtonPosition(within);
            return {at.x, pageY + at.y};
        }
        // Passing a page takes its buttons off the remainder and adds its height, so the remainder
        // ends as an index on the page found.
        within -= kButtonCount[p];
        pageY += kPageHeight[p];
    }
    // Not reached for levels from 1 up: the remainder is below the sum of the same counts the loop
    // goes through.
    return {0, pageY};
}

// The skeleton is registered under the name BuildBox gives its players. The animation names are
// keys, so code that plays them must use this exact spelling.
void EndlessMapLayouts::Register() {
    engine::SkeletonData box;
    box.AddAnimation("close", 1.0f)
        .AddAnimation("oppen1", 1.7f)
        .AddAnimation("oppen2", 1.0f)
        .AddAnimation("oppen3", 1.7f)
        .AddAnimation("oppen4", 1.0f);
    engine::SkeletonData::Register(LevelBox::kSkeletonName, std::move(box));
    Scene::RegisterLayout(UIMap::kLayoutName, BuildMap);
}

void EndlessMapLayouts::BuildMapButton(Scene& scene, GameObject* menu, Vector2 pos) {
    engine::Button* button = LayoutKit::MakeButton(scene, menu, "MapButton", "Map", {130, 80}, pos, menu, [] {
        PlayTap();
        if (SceneManager* scenes = SceneManager::instance) scenes->GotoMap();
    });
    button->GetComponent<engine::Image>()->SetColor({0.45f, 0.75f, 0.35f, 1});
    // This label takes its texts from the list above, in column order, instead of a row of the
    // text table.
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true))
        label->gameObject()->AddComponent<Language>(kMapTexts, "");
}
