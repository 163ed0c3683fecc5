#include "app/App.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/SdlInput.h"
#include "board/CardArt.h"
#include "engine/android/AndroidSide.h"
#include "engine/android/DesktopAndroidSide.h"
#include "engine/audio/AudioSink.h"
#include "engine/audio/SdlAudioSink.h"
#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/net/HttpClient.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/OpaqueCover.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/Random.h"
#include "composition/GameScene.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelType.h"
#include "foundation/SceneManager.h"
#include "foundation/SceneMngr.h"
#include "localization/LanguageNew.h"
#include "localization/MultiLanguage.h"
#include "map/MapBottomItems.h"
#include "map/UIMap.h"

namespace {

// The desktop exit dialog's texts, in the text table's column order; its title is the table's "Exit".
constexpr int kExitRow = 184;
const std::array<const char*, 20> kQuitQuestion = {
    "Leave the game?",          "¿Salir del juego?",        "Sair do jogo?",           "هل تريد مغادرة اللعبة؟",
    "Quitter le jeu ?",         "ゲームを終了しますか？",   "Spiel verlassen?",        "게임을 종료할까요?",
    "要離開遊戲嗎？",           "क्या खेल छोड़ना है?",        "Выйти из игры?",          "Uscire dal gioco?",
    "Keluar dari permainan?",   "Oyundan çıkılsın mı?",     "Het spel verlaten?",      "Lämna spelet?",
    "Ieși din joc?",            "Opuścić grę?",             "Έξοδος από το παιχνίδι;", "Kilépsz a játékból?"};
const std::array<const char*, 20> kYesAnswer = {"Yes", "Sí",  "Sim",  "نعم", "Oui", "はい", "Ja",   "예",  "是",
                                                "हाँ", "Да",  "Sì",   "Ya",  "Evet", "Ja", "Ja",   "Da",  "Tak",
                                                "Ναι", "Igen"};
const std::array<const char*, 20> kNoAnswer = {"No",  "No",  "Não", "لا",  "Non", "いいえ", "Nein", "아니요",
                                               "否",  "नहीं", "Нет", "No",  "Tidak", "Hayır", "Nee", "Nej",
                                               "Nu",  "Nie", "Όχι", "Nem"};

bool HasDisplay() {
    // SDL may be pointed at another video driver on purpose; then it decides.
    if (std::getenv("SDL_VIDEODRIVER")) return true;
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// The device languages by their English names, as DeviceInfo spells them.
bool LanguageByName(const std::string& name, engine::SystemLanguage& out) {
    for (int i = 0; i < static_cast<int>(engine::SystemLanguage::Unknown); ++i) {
        auto l = static_cast<engine::SystemLanguage>(i);
        if (engine::DeviceInfo::LanguageName(l) == name) {
            out = l;
            return true;
        }
    }
    return false;
}

// Mesa's software OpenGL (what a desktop without a graphics card has) and SDL's own software renderer
// copy the finished frame to the window and keep it in their back buffer, so a frame may leave the
// parts that did not change as they are. A graphics card's driver promises nothing of the kind.
bool OutputKeepsPixels(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    const std::string name = info.name;
    if (name == "software") return true;
    if (name != "opengl") return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    if (!text) return false;
    const std::string gl = reinterpret_cast<const char*>(text);
    return gl.find("llvmpipe") != std::string::npos || gl.find("softpipe") != std::string::npos;
}

// OpenGL's scissor test only drops the fragments outside it, so a part redrawn clipped has the pixels
// of the whole frame drawn; SDL's own software renderer clips its scaled copies differently.
bool ClipsExactly(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    const std::string name = info.name;
    return name == "opengl" || name == "opengles2";
}

}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
    input_.reset();
    // The scene goes before the services its components use.
    loop_.reset();
    if (android_) engine::AndroidSide::SetCurrent(nullptr);
    if (store_) engine::Preferences::SetStore(nullptr);
    store_.reset();
    if (audio_) engine::AudioSink::SetCurrent(nullptr);
    audio_.reset();
    renderer_.reset();
    sdlRenderer_.reset();
    window_.reset();
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

void App::ApplyOptions() {
    engine::DeviceInfo& device = engine::DeviceInfo::Default();
    if (!options_.dataDir.empty()) device.SetDataFolder(options_.dataDir);
    if (!options_.deviceLanguage.empty()) {
        engine::SystemLanguage language;
        if (LanguageByName(options_.deviceLanguage, language))
            device.SetLanguage(language);
        else
            engine::Log::Warning(
                "App", "unknown device language " + options_.deviceLanguage + "; using the device's");
    }
    if (options_.seed) engine::Random::Default().Seed(*options_.seed);
    engine::Settings& settings = engine::Settings::Instance();
    settings.Load(engine::Settings::DefaultsPath(), engine::Settings::UserPath());
    for (const auto& [key, value] : options_.settings) settings.Set(key, value);
}

bool App::OpenStore(std::string& error) {
    const std::filesystem::path path = engine::DeviceInfo::Default().DataFolder() / "prefs.db";
    std::string why;
    store_ = engine::KeyValueStore::Open(path.string(), &why);
    if (!store_) {
        // The store's reason names the file.
        error = why.empty() ? "cannot open the saved game " + path.string() : why;
        return false;
    }
    engine::Preferences::SetStore(store_.get());
    return true;
}

void App::ChooseLanguage() {
    if (options_.language.empty()) return;
    // Saved and announced as the language picker does, so the labels already built follow it.
    if (!store_->SetString(MultiLanguage::kLanguageKey, options_.language))
        engine::Log::Warning("App", "could not save the language " + options_.language);
    MultiLanguage::languageChangeAction.Raise();
    // The picker's confirmation also tells the labels that follow the second event (the level chest's
    // "Level N" among them); without it they keep the language they were built in.
    if (LanguageNew::languageChangeAction.Count() > 0) LanguageNew::languageChangeAction.Raise();
}

void App::InstallAndroidSide() {
    const engine::Settings& settings = engine::Settings::Instance();
    engine::DesktopAndroidBehaviour behaviour;
    behaviour.videoAvailable = settings.GetBool("android.video_available");
    behaviour.purchasesSucceed = settings.GetBool("android.purchase_succeeds");
    behaviour.shareSucceeds = settings.GetBool("android.share_succeeds");
    behaviour.offerwallAvailable = settings.GetBool("android.offerwall_available");
    behaviour.offerwallCoins = std::max(0, settings.GetInt("android.offerwall_coins"));
    // The settings' Exit asks, as the phone's dialog does, and closes the window on yes.
    behaviour.exitDialog = [this] {
        if (AskToQuit()) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    };
    auto side = std::make_unique<engine::DesktopAndroidSide>(behaviour);
    android_ = side.get();
    engine::AndroidSide::SetCurrent(std::move(side));
}

bool App::AskToQuit() {
    const int column = MultiLanguage::GetLangageId();
    const std::string question = kQuitQuestion[static_cast<size_t>(column - 1)];
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, kNoAnswer[static_cast<size_t>(column - 1)]},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, kYesAnswer[static_cast<size_t>(column - 1)]},
    };
    const std::string& title = MultiLanguage::GetLanguageStringById(kExitRow);
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window_.get(), title.c_str(), question.c_str(),
                                 2, buttons, nullptr};
    int answer = 0;
    if (SDL_ShowMessageBox(&box, &answer) != 0) {
        engine::Log::Warning("App", std::string("no exit dialog: ") + SDL_GetError());
        return false;
    }
    return answer == 1;
}

bool App::Open(std::string& error) {
    if (!HasDisplay()) {
        error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // OpenGL's fixed pipeline draws our textured, tinted triangles with the same pixels as SDL's
    // shaders, without compiling a dozen shader programs (most for video formats) before the first
    // frame; with a software OpenGL that compiling costs time and a few MiB.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    // Touches come as finger events; the mouse stands in for a finger itself (see SdlInput).
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;

    // Portrait at the reference size, scaled down to fit the display keeping its shape.
    int width = ReferenceWidth, height = ReferenceHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        double scale = std::min({1.0, static_cast<double>(usable.w) / ReferenceWidth,
                                 static_cast<double>(usable.h) / ReferenceHeight});
        width = std::max(1, static_cast<int>(ReferenceWidth * scale));
        height = std::max(1, static_cast<int>(ReferenceHeight * scale));
    }
    window_.reset(SDL_CreateWindow("quillarbo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    sdlRenderer_.reset(
        SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!sdlRenderer_) {
        engine::Log::Info(
            "App", std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!sdlRenderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer_.get(), &info) == 0)
        engine::Log::Info("App", std::string("drawing with ") + info.name +
                                     ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ""));
    return true;
}

int App::Run() {
    std::string error;
    if (!Open(error)) {
        std::fprintf(stderr, "quillarbo: %s\n", error.c_str());
        return 2;
    }
    ApplyOptions();
    if (!OpenStore(error)) {
        std::fprintf(stderr, "quillarbo: %s\n", error.c_str());
        return 1;
    }
    InstallAndroidSide();

    CardArt::Register();
    CardArt::UseDeck(engine::Settings::Instance().GetString("art.card_deck", CardArt::kDefaultDeck));
    // Pictures drawn from the deck and the emoji font are kept as small PNGs, so only the first start
    // of an install reads the deck.
    engine::SpriteLibrary::Instance().pictures().SetCacheFolder(engine::DeviceInfo::Default().DataFolder() /
                                                                "picture-cache");
    // Written one a frame once the first frame is up (the rest when the game closes).
    engine::SpriteLibrary::Instance().pictures().SetDeferredWrites(true);
    engine::SpriteLibrary::Instance().pictures().SetEmojiFont(
        engine::Settings::Instance().GetString("art.emoji_font", engine::PictureTable::kDefaultEmojiFont));
    renderer_ = std::make_unique<engine::SdlRenderer>(sdlRenderer_.get());
    renderer_->SetOutputKeepsPixels(OutputKeepsPixels(sdlRenderer_.get()));
    renderer_->SetClipsExactly(ClipsExactly(sdlRenderer_.get()));
    if (options_.plainDrawing) renderer_->SetShortcuts(false);
    if (options_.frameStats) frameStats_ = std::make_unique<FrameStats>();
    audio_ = std::make_unique<engine::SdlAudioSink>();
    engine::AudioSink::SetCurrent(audio_.get());
    loop_ = std::make_unique<engine::Loop>();
    loop_->SetTargetFrameRate(GameFrameRate);
    input_ = std::make_unique<SdlInput>(*loop_, window_.get(), sdlRenderer_.get());
    loop_->AddFrameStartHook([] { engine::HttpClient::Instance().Poll(); });
    loop_->SetDrawHook([this] { DrawFrame(); });

    GameScene::Build(loop_->scene());
    // After the scene: a first run saves the device's language among its defaults.
    ChooseLanguage();
    // The statuses a phone reports once the game runs; they arrive at the start of the first frame.
    android_->AnnounceStatus();
    if (!options_.openPanel.empty()) {
        // After the first frame, once every object of the scene has started.
        engine::Loop& loop = *loop_;
        auto open = [&loop, name = options_.openPanel] {
            // The endless map by its screen's name, "Farm" for the farm tab (with the title overlay
            // and the first run's intro put away), a stack panel by its name, else a popup of the
            // second framework.
            if (name == UIMap::kLayoutName) {
                if (SceneManager* scenes = SceneManager::instance) scenes->GotoMap();
                return;
            }
            if (name == "Farm") {
                for (const char* cover : {"/Level/LevelCanvas/StartGamePanel", "/Level/LevelCanvas/TalkAni"})
                    if (engine::GameObject* title = loop.scene().Find(cover, true)) title->SetActive(false);
                SceneMngr* scenes = SceneMngr::Instance();
                engine::GameObject* bar = scenes ? scenes->mapBottomItems.Get() : nullptr;
                if (auto* tabs = bar ? bar->GetComponent<MapBottomItems>() : nullptr) tabs->OnButtonFarmTaped();
                return;
            }
            const auto popup = ParseUIPanelType(name);
            if (!ParsePanelType(name) && popup) {
                UIManager::Instance().OpenPanel(*popup);
                return;
            }
            if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(name);
        };
        if (options_.openPanelDelay > 0) {
            // Later, for panels that show what downloads bring (the promotion lists).
            engine::GameObject* timer = loop.scene().CreateObject("OpenPanelTimer");
            timer->AddComponent<engine::Component>()->Invoke("OpenPanel", static_cast<float>(options_.openPanelDelay),
                                                             open);
        } else {
            loop.Post([&loop, open] { loop.Post(open); });
        }
    }
    if (options_.noTitle) {
        // Development: the level screen as a returning player sees it, for screenshots.
        engine::Loop& loop = *loop_;
        loop.Post([&loop] {
            for (const char* path : {"/Level/LevelCanvas/StartGamePanel", "/Level/LevelCanvas/TalkAni"})
                if (engine::GameObject* object = loop.scene().Find(path, true)) object->SetActive(false);
        });
    }
    if (options_.noFallingCards) {
        // Development: the cards go on falling in a hidden container, so only the title's own
        // changes reach the screen.
        engine::Loop& loop = *loop_;
        loop.Post([&loop] {
            if (engine::GameObject* cards = loop.scene().Find("/Level/LevelCanvas/StartGamePanel/CardMask", true))
                cards->SetActive(false);
        });
    }
    if (options_.level > 0) {
        // Development: straight to the board with this level, once the scene has started.
        engine::Loop& loop = *loop_;
        loop.Post([&loop, level = options_.level] {
            loop.Post([level] {
                LevelDataManager::Instance().SetCurrentLevel(level);
                if (SceneMngr* switcher = SceneMngr::Instance()) switcher->GotoSceneGame();
            });
        });
    }
    RunFrames();

    if (!options_.screenshot.empty() && !captured_) {
        // Closed before the frame count ran out (or no frames asked): keep what the window shows now.
        captureThisFrame_ = true;
        DrawFrame();
    }
    engine::SpriteLibrary::Instance().pictures().WriteDeferred();
    if (captureFailed_) return 1;
    return 0;
}

void App::RunFrames() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 previous = SDL_GetPerformanceCounter();
    int frame = 0;
    int idleFrames = 0;
    bool running = options_.frames != 0;
    while (running) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
                running = false;
            if (e.type == SDL_WINDOWEVENT &&
                (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                 e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN))
                redrawNeeded_ = true;
            if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) redrawNeeded_ = true;
            input_->Handle(e);
        }
        if (!running) break;

        const int rate = std::max(1, loop_->targetFrameRate());
        float dt = frame == 0 ? 1.0f / static_cast<float>(rate)
                              : static_cast<float>(static_cast<double>(frameStart - previous) / frequency);
        previous = frameStart;
        dt = std::clamp(dt, 0.0f, MaxFrameSeconds);
        captureThisFrame_ =
            !options_.screenshot.empty() && options_.frames > 0 && frame + 1 == options_.frames;
        loop_->Step(dt);
        if (frameStats_) frameStats_->Step(drewThisFrame_);
        if (presented_) engine::SpriteLibrary::Instance().pictures().WriteDeferred(1);
        ++frame;
        if (options_.frames > 0 && frame >= options_.frames) break;
        if (loop_->quitRequested()) break;

        // Two frames in a row that changed nothing on screen: sleep until input arrives or the idle
        // period ends. Otherwise hold the frame to the target rate where vsync does not.
        idleFrames = drewThisFrame_ ? 0 : idleFrames + 1;
        if (idleFrames >= 2 && !redrawNeeded_) {
            // Scenery waiting for its next frame wakes the loop when that is due.
            int waitMs = IdleWaitMs;
            if (const double due = pacer_.AmbientDueIn(SecondsNow()); due >= 0)
                waitMs = std::clamp(static_cast<int>(std::ceil(due * 1000)), 1, IdleWaitMs);
            SDL_WaitEventTimeout(nullptr, waitMs);
            continue;
        }
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
        const double period = 1.0 / rate;
        if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000));
    }
}

double App::SecondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void App::DrawFrame() {
    const engine::Scene& scene = loop_->scene();
    const engine::Camera* camera = engine::SdlRenderer::MainCameraOf(scene);
    std::vector<engine::DrawEntry> entries = engine::DrawOrder::Collect(scene);
    // What lies under an opaque backdrop (the level screen under the title) is neither drawn nor a
    // reason to draw.
    entries.erase(entries.begin(),
                  entries.begin() + static_cast<std::ptrdiff_t>(engine::OpaqueCover::FirstShown(entries, camera)));
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdlRenderer_.get(), &width, &height);
    const engine::FrameSignature::Parts signature = engine::FrameSignature::Split(entries, camera, width, height);
    const bool firstOrExposed = redrawNeeded_ || !presented_;
    drewThisFrame_ = pacer_.Decide(signature, SecondsNow(), captureThisFrame_ || firstOrExposed);
    if (!drewThisFrame_) return;
    // Whatever asked for a redraw (an exposed or resized window) may have taken what was kept.
    if (firstOrExposed) renderer_->Invalidate();
    presented_ = true;
    redrawNeeded_ = false;
    renderer_->Render(entries, camera);
    if (captureThisFrame_) {
        captureThisFrame_ = false;
        captured_ = true;
        if (!SaveScreenshot()) captureFailed_ = true;
    }
    SDL_RenderPresent(sdlRenderer_.get());
}

bool App::SaveScreenshot() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_.get(), &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = shot && SDL_RenderReadPixels(sdlRenderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                           shot->pitch) == 0;
    if (ok) {
        // The frame has no transparency: keep the PNG opaque whatever the back buffer's alpha says.
        auto* p = static_cast<Uint8*>(shot->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) p[y * shot->pitch + x * 4 + 3] = 255;
        ok = IMG_SavePNG(shot, options_.screenshot.c_str()) == 0;
    }
    if (!ok)
        std::fprintf(stderr, "quillarbo: cannot save the screenshot %s: %s\n", options_.screenshot.c_str(),
                     SDL_GetError());
    else
        engine::Log::Info("App", "screenshot saved to " + options_.screenshot);
    if (shot) SDL_FreeSurface(shot);
    return ok;
}
