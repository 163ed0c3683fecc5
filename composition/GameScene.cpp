#include "composition/GameScene.h"

#include "board/GameManager.h"
#include "board/GameUIManagerLayout.h"
#include "boosters/layouts/BoosterLayouts.h"
#include "boosters/layouts/GuideLayouts.h"
#include "boosters/layouts/StreakLayouts.h"
#include "boosters/layouts/TutorialLayouts.h"
#include "economy/layouts/EconomyLayouts.h"
#include "economy/layouts/GiftPackLayouts.h"
#include "economy/layouts/OfferLayouts.h"
#include "economy/layouts/PiggyLayouts.h"
#include "economy/layouts/PromoLayouts.h"
#include "economy/layouts/RateLayouts.h"
#include "economy/layouts/ShopLayouts.h"
#include "economy/layouts/StoreLayouts.h"
#include "economy/layouts/SystemNotifyLayout.h"
#include "economy/layouts/VideoLayouts.h"
#include "farm/FarmView.h"
#include "farm/layouts/FarmLayouts.h"
#include "farm/layouts/FlowerLayouts.h"
#include "farm/layouts/KitchenLayouts.h"
#include "localization/PanelLanguage.h"
#include "map/Menu.h"
#include "map/PanelRetry.h"
#include "map/UIMap.h"
#include "map/layouts/EndLayouts.h"
#include "map/layouts/EndlessMapLayouts.h"
#include "map/layouts/MapEndLayouts.h"
#include "map/layouts/MapLayouts.h"
#include "map/layouts/TabLayouts.h"
#include "rewards/layouts/ChestLayouts.h"
#include "rewards/layouts/JackpotLayouts.h"
#include "rewards/layouts/MapRewardLayouts.h"
#include "rewards/layouts/PinballLayouts.h"
#include "rewards/layouts/TaskLayouts.h"
#include "rewards/layouts/PopupLayouts.h"
#include "rewards/layouts/RewardLayouts.h"
#include "rewards/layouts/WheelLayouts.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/render/AmbientMotion.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Avatar.h"
#include "foundation/CloudAni.h"
#include "foundation/DataManager.h"
#include "foundation/Event.h"
#include "foundation/LeafAni.h"
#include "foundation/MusicName.h"
#include "foundation/MyTool.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneManager.h"
#include "foundation/SceneMngr.h"
#include "foundation/SpotAni.h"
#include "foundation/StartGamePanel.h"
#include "foundation/SunAni.h"
#include "foundation/UIManager.h"
#include "foundation/layouts/LayoutKit.h"
#include "foundation/layouts/PanelLayouts.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

// A root object, switched off until the whole scene stands.
GameObject* Root(Scene& scene, const std::string& name) {
    GameObject* root = scene.CreateObject(name);
    root->SetActive(false);
    return root;
}

// Managers that live for the whole run. The saved-state manager comes first: the others' creation
// steps read the saved state, and the stack framework finds it by path.
GameObject* BuildManagers(Scene& scene) {
    GameObject* manager = Root(scene, GameScene::kManagerName);
    scene.CreateObject("DataManager", manager)->AddComponent<DataManager>();
    scene.CreateObject("SceneMngr", manager)->AddComponent<SceneMngr>();
    scene.CreateObject("SceneManager", manager)->AddComponent<SceneManager>();

    GameObject* audio = scene.CreateObject("AudioManager", manager);
    audio->AddComponent<AudioManager>();
    // First child: the named effects; second child: the music, looping from the start.
    scene.CreateObject("SoundSource", audio)->AddComponent<engine::AudioSource>();
    auto* music =
        scene.CreateObject("MusicSource", audio)
            ->AddComponent<engine::AudioSource>("Music/" + std::string(MusicNameName(MusicName::BGM)));
    music->SetLoop(true);
    music->SetPlayOnEnable(true);

    scene.CreateObject("Event", manager)->AddComponent<Event>();
    scene.CreateObject("MyTool", manager)->AddComponent<MyTool>();
    // The receiver of the Android side's messages.
    SystemNotifyLayout::Build(scene, manager);
    return manager;
}

// The level-screen side: its canvas with the background, a few ambient decorations, the bottom tab bar
// the level screen fills, and the title overlay in front.
GameObject* BuildLevelSide(Scene& scene, GameObject*& bottomItems) {
    GameObject* level = Root(scene, GameScene::kLevelRootName);
    GameObject* canvas = LayoutKit::CanvasRoot(scene, level, "LevelCanvas", "Default", 0);
    LayoutKit::AddImage(LayoutKit::FullScreen(scene, canvas, "Background"), "level_background");

    GameObject* sun = LayoutKit::Node(scene, canvas, "Sun", {220, 220}, {230, 470});
    LayoutKit::AddImage(sun, "level_sun", {1, 0.85f, 0.3f, 1});
    sun->AddComponent<SunAni>();
    // The scenery's endless motion is shown at a lower frame rate than the screen's own changes.
    sun->AddComponent<engine::AmbientMotion>();
    for (int i = 0; i < 2; ++i) {
        GameObject* cloud = LayoutKit::Node(scene, canvas, "Cloud" + std::to_string(i), {260, 120},
                                            {i == 0 ? -200.0f : 120.0f, i == 0 ? 380.0f : 260.0f});
        LayoutKit::AddImage(cloud, "level_cloud");
        cloud->AddComponent<CloudAni>();
        cloud->AddComponent<engine::AmbientMotion>();
    }
    GameObject* spot = LayoutKit::Node(scene, canvas, "Spot", {60, 60}, {-260, 120});
    LayoutKit::AddImage(spot, "level_spot", {1, 1, 0.8f, 1});
    spot->AddComponent<SpotAni>();
    spot->AddComponent<engine::AmbientMotion>();
    GameObject* leaf = LayoutKit::Node(scene, canvas, "Leaf", {60, 40}, {-400, 560});
    LayoutKit::AddImage(leaf, "level_leaf", {0.35f, 0.7f, 0.25f, 1});
    leaf->AddComponent<LeafAni>();
    leaf->AddComponent<engine::AmbientMotion>();

    bottomItems = LayoutKit::Node(scene, canvas, "MapBottomItems", {720, 140});
    auto* bar = bottomItems->GetComponent<engine::RectTransform>();
    bar->SetAnchorMin({0.5f, 0});
    bar->SetAnchorMax({0.5f, 0});
    bar->SetAnchoredPosition({0, 70});
    LayoutKit::AddImage(bottomItems, "map_bottom_bar", {0.2f, 0.25f, 0.35f, 1});
    MapBottomItems* tabs = TabLayouts::Build(scene, bottomItems);

    // The level screen itself, over the scenery and under the title overlay.
    GameObject* menu = scene.CreateFromLayout(Menu::kLayoutName, canvas);
    TabLayouts::BuildIcons(scene, menu, tabs);
    KitchenLayouts::BuildOrderIcon(scene, menu, {290, -445});
    PromoLayouts::BuildLevelSide(scene, canvas);
    // The farm tab's view covers the level screen; the tab bar stays in front of it. The kitchen's
    // counter stands where the farm screen keeps it.
    FarmView* farm = FarmLayouts::BuildFarmView(scene, canvas, tabs);
    if (engine::GameObject* counter = farm->kitchen) KitchenLayouts::BuildKitchen(scene, counter);
    bottomItems->transform().SetAsLastSibling();
    scene.CreateFromLayout(StartGamePanel::kLayoutName, canvas);
    // The first run's intro dialogue, in front of the title.
    scene.CreateFromLayout(GuideLayouts::kTalkAniLayout, canvas);

    // The endless level map, the level side's second screen, shown in place of the level screen.
    GameObject* mapCanvas = LayoutKit::CanvasRoot(scene, level, "MapCanvas", "Default", 0);
    scene.CreateFromLayout(UIMap::kLayoutName, mapCanvas);
    mapCanvas->SetActive(false);
    return level;
}

// The board side: the world root the board builds under, the mascot beside it and the display canvas.
GameObject* BuildGameSide(Scene& scene) {
    GameObject* game = Root(scene, GameScene::kGameRootName);
    GameObject* board = scene.CreateObject("Board", game);
    // Where the table cards fly in from: below the stock, out of sight.
    GameObject* dealFrom = scene.CreateObject("StartPos", board);
    dealFrom->transform().SetLocalPosition({0, -20, 0});
    auto* controller = board->AddComponent<GameManager>();
    controller->startPos = dealFrom;
    GameObject* saucer = scene.CreateObject("UFO", board);
    saucer->transform().SetLocalPosition({-3.99f, -6.5f, 0});
    saucer->AddComponent<engine::SpriteRenderer>()->SetSprite("ufo");
    controller->UFO = saucer->AddComponent<engine::SkeletonAnimation>(GameManager::kUfoSkeletonName);
    saucer->SetActive(false);

    GameObject* mascot = scene.CreateObject("Avatar", game);
    mascot->transform().SetLocalPosition({6.25f, -12.25f, 0});
    auto* picture = mascot->AddComponent<engine::SpriteRenderer>();
    picture->SetSprite("avatar");
    picture->SetSize({4.0f, 4.0f});
    picture->SetSortingOrder(5);
    auto* character = mascot->AddComponent<engine::SkeletonAnimation>(Avatar::kSkeletonName);
    character->SetStartingAnimation("idle", true);
    mascot->AddComponent<Avatar>()->sg = character;

    GameObject* canvas = LayoutKit::CanvasRoot(scene, game, "GameCanvas", "Default", 0);
    GameObject* back = LayoutKit::Node(scene, canvas, "BackLevelButton", {110, 110}, {70, -70});
    auto* rect = back->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    LayoutKit::AddImage(back, "button_back");
    // Leaving a level gives it up, at the cost of a life, whichever control leaves it: a level started
    // from the endless map asks in the map's retry panel (leave, or start again), the level screen's
    // road in the quit panel that the pause menu's Exit opens too.
    back->AddComponent<engine::Button>()->AddListener(back, [] {
        PanelManager* panels = PanelManager::instance;
        GameManager* board = GameManager::instance;
        // A level that has already ended is on its way to its end screen; giving it up now would end
        // it a second time.
        if (!panels || (board && board->isGameOver)) return;
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
        SceneManager* screens = SceneManager::instance;
        PanelRetry* retry = PanelRetry::instance.Get();
        if (screens && screens->IsMapShown() && retry) {
            if (!panels->IsOpen(retry)) panels->EnterPanel(retry);
            return;
        }
        const auto quit = panels->panelList.find(PanelType::QuitLevel);
        if (quit != panels->panelList.end() && panels->IsOpen(quit->second.Get())) return;
        panels->EnterPanel(PanelType::QuitLevel);
    });

    // The in-level display over the board: its hub and widgets, the goal banner, the pause button, the
    // play-screen slide-in and the effect manager. Its input switch is the UI event system's object.
    GameUIManagerLayout::Build(scene, game, canvas, scene.Find("/Manager/Event", true));
    // The tutorial overlay over the board, and the first level's guide on the display.
    TutorialLayouts::Build(scene, game);
    scene.CreateFromLayout(GuideLayouts::kGameGuideLayout, canvas);
    return game;
}

// The popups of both panel frameworks on one canvas above everything but the fade: the second
// framework's root moves itself last among its siblings, in front of the stack panels, when it opens one.
GameObject* BuildPopups(Scene& scene, GameObject*& stackPanels) {
    GameObject* popups = Root(scene, GameScene::kPopupCanvasName);
    popups->transform().SetLocalScale({GameScene::kUiScale, GameScene::kUiScale, 1});
    popups->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::RectTransform::ReferenceResolution());
    auto* canvas = popups->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName(GameScene::kPopupLayer);
    canvas->SetSortingOrder(GameScene::kPopupOrder);

    stackPanels = LayoutKit::FullScreen(scene, popups, "PanelManager");
    stackPanels->AddComponent<PanelManager>();
    MapRewardLayouts::BuildPanelDaily(scene, stackPanels);
    MapEndLayouts::Build(scene, stackPanels);
    scene.CreateFromLayout(UIManager::kRootName, popups);
    return popups;
}

// The bottom promotion bar on a canvas of its own, in front of the popups and behind the fade.
GameObject* BuildAds(Scene& scene) {
    GameObject* ads = Root(scene, PromoLayouts::kAdCanvasName);
    ads->transform().SetLocalScale({GameScene::kUiScale, GameScene::kUiScale, 1});
    ads->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::RectTransform::ReferenceResolution());
    auto* canvas = ads->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName(GameScene::kPopupLayer);
    canvas->SetSortingOrder(GameScene::kPopupOrder + 50);
    PromoLayouts::BuildBottomAds(scene, ads);
    return ads;
}

// The full-screen black fade of a switch. While it shows it also catches UI taps.
GameObject* BuildFade(Scene& scene, engine::Image*& fadeImage) {
    GameObject* fade = Root(scene, GameScene::kFadeCanvasName);
    fade->transform().SetLocalScale({GameScene::kUiScale, GameScene::kUiScale, 1});
    fade->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::RectTransform::ReferenceResolution());
    auto* canvas = fade->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName(GameScene::kPopupLayer);
    canvas->SetSortingOrder(GameScene::kFadeOrder);
    GameObject* image = LayoutKit::FullScreen(scene, fade, "ImageSceneChange");
    fadeImage = LayoutKit::AddImage(image, "", engine::Color::Clear());
    image->SetActive(false);
    return fade;
}

}  // namespace


void GameScene::RegisterResources() {
    PanelLayouts::Register();
    MapLayouts::Register();
    EndlessMapLayouts::Register();
    MapRewardLayouts::Register();
    EndLayouts::Register();
    EconomyLayouts::Register();
    RewardLayouts::Register();
    ShopLayouts::Register();
    StoreLayouts::Register();
    OfferLayouts::Register();
    GiftPackLayouts::Register();
    VideoLayouts::Register();
    RateLayouts::Register();
    WheelLayouts::Register();
    JackpotLayouts::Register();
    PinballLayouts::Register();
    TaskLayouts::Register();
    TabLayouts::Register();
    PopupLayouts::Register();
    PiggyLayouts::Register();
    ChestLayouts::Register();
    PromoLayouts::Register();
    FarmLayouts::Register();
    StartGamePanel::RegisterLayout();
    Avatar::RegisterSkeletonData();
    PanelLanguage::RegisterLayout();
    GameManager::RegisterSkeletonData();
    GameUIManagerLayout::RegisterResources();
    GameUIManagerLayout::RegisterArt();
    BoosterLayouts::Register();
    StreakLayouts::Register();
    TutorialLayouts::Register();
    GuideLayouts::Register();
    KitchenLayouts::Register();
    FlowerLayouts::Register();
}

void GameScene::Build(Scene& scene) {
    RegisterResources();

    // Every root is built switched off and switched on below, in this order, so that everything set
    // here is in place before any creation step runs.
    GameObject* camera = Root(scene, kCameraName);
    camera->transform().SetPosition({0, 0, -10});
    auto* view = camera->AddComponent<engine::Camera>();
    view->SetTaggedMain(true);
    view->SetOrthographicSize(kCameraHalfHeight);
    // The felt under the board.
    view->SetBackgroundColor({0.08f, 0.34f, 0.21f, 1});

    GameObject* manager = BuildManagers(scene);
    GameObject* bottomItems = nullptr;
    GameObject* level = BuildLevelSide(scene, bottomItems);
    GameObject* game = BuildGameSide(scene);
    GameObject* stackPanels = nullptr;
    GameObject* popups = BuildPopups(scene, stackPanels);
    // Where the coins of an opened chest land: at the coin counter, on a canvas that is always active so
    // a shower running when the player leaves the level screen still pays.
    ChestLayouts::BuildGemEndPos(scene, popups, {-90, 570}, {0, -570});
    GameObject* ads = BuildAds(scene);
    engine::Image* fadeImage = nullptr;
    GameObject* fade = BuildFade(scene, fadeImage);

    auto* switcher = manager->FindChild("SceneMngr")->GetComponent<SceneMngr>();
    switcher->objLevel = level;
    switcher->objGame = game;
    switcher->mapBottomItems = bottomItems;
    switcher->imageSceneChange = fadeImage;

    // The scene kind is fixed when SceneManager first runs, from the first object of its groups. The
    // first object of playGo is the stack framework's own object, which is active for the whole run, so
    // the kind is Play on the level screen and on the board alike: the stack panels switch board taps
    // off while they are open and on when the last one closes (the booster panels rely on it). The
    // level screen's root stands first in levelGo; Play wins over it.
    auto* groups = manager->FindChild("SceneManager")->GetComponent<SceneManager>();
    groups->levelGo = {level};
    groups->playGo = {stackPanels, game};
    groups->menuGo = level->FindChild("LevelCanvas");
    groups->mapGo = level->FindChild("MapCanvas");

    for (GameObject* root : {camera, manager, level, game, popups, ads, fade}) root->SetActive(true);
    // The board side wakes with the rest of the scene, so its creation steps (the board controller's
    // start-up work among them) run at launch, before SceneManager fixes the scene kind; then it is
    // put away until the first switch to the board.
    game->SetActive(false);
}
