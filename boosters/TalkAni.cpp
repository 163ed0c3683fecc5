#include "boosters/TalkAni.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/store/Preferences.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneMngr.h"
#include "foundation/StartGamePanel.h"

namespace {

constexpr const char* kTag = "TalkAni";

// Rows in the order of the text table's columns, English first.
constexpr int kEnglish = 0;
constexpr int kSpanish = 1;
constexpr int kPortuguese = 2;
constexpr int kArabic = 3;
constexpr int kFrench = 4;
constexpr int kJapanese = 5;
constexpr int kGerman = 6;
constexpr int kKorean = 7;
constexpr int kChinese = 8;
constexpr int kIndian = 9;
constexpr int kRussian = 10;
constexpr int kItalian = 11;

}  // namespace

const std::array<TalkAni::Lines, TalkAni::kLanguageCount>& TalkAni::LinesTable() {
    static const std::array<Lines, kLanguageCount> table = {
        Lines{"English", "Chef,we have a very important customer. He wants frence fries now.",
              "The Kitchen is empty now. I'm going to have some ingredients to cook."},
        Lines{"Spanish", "Chef, tenemos un cliente muy importante. Ahora quiere patatas fritas.",
              "La cocina está vacía ahora. Voy a tener algunos ingredientes para cocinar."},
        Lines{"Portuguese", "Chef, temos um cliente muito importante. Ele quer batatas fritas agora.",
              "A cozinha está vazia agora. Eu vou ter alguns ingredientes para cozinhar."},
        Lines{"Arabic", "الشيف، لدينا عميل مهم جدا. يريد البطاطا المقلية الآن.",
              "المطبخ فارغ الآن. أنا ذاهب إلى بعض المكونات لطهي الطعام."},
        Lines{"French", "Chef, nous avons un client très important. Il veut des frites maintenant.",
              "La cuisine est vide maintenant. Je vais avoir quelques ingrédients pour cuisiner."},
        Lines{"Japanese", "シェフ、私たちは非常に重要な顧客を持っています。 彼は今、フレンチフライが欲しい。",
              "キッチンは今空です。 私は調理するためのいくつかの材料を持っているつもりです。"},
        Lines{"German", "Chef, wir haben einen sehr wichtigen Kunden. Er will jetzt Pommes frites",
              "Die Küche ist jetzt leer. Ich werde einige Zutaten zum Kochen haben."},
        Lines{"Korean", "주방장, 우린 아주 중요한 고객이있어. 그는 이제 감자 튀김을 원해.",
              "주방은 이제 비어 있습니다. 나는 요리 할 재료가있을거야."},
        Lines{"Chinese", "廚師，我們有一個非常重要的客戶。 他現在想要炸薯條。",
              "廚房現在是空的。 我準備一些食材做飯。"},
        Lines{"Indian", "महाराज, हमारे पास एक बहुत ही महत्वपूर्ण ग्राहक है वह अब फ्रेंच फ्राइज़ चाहता है",
              "रसोई अब खाली है मैं खाना पकाने के लिए कुछ तत्वों वाला हूँ"},
        Lines{"Russian", "Шеф-повар, у нас очень важный клиент. Теперь он хочет картошку фри.",
              "Кухня сейчас пуста. Я собираюсь приготовить некоторые ингредиенты."},
        Lines{"Italian", "Chef, abbiamo un cliente molto importante. Vuole le patatine fritte adesso.",
              "La cucina è vuota adesso. Ho intenzione di cucinare alcuni ingredienti."},
    };
    return table;
}

int TalkAni::LinesIndexFor(std::string_view languageName) {
    const auto& table = LinesTable();
    for (int i = 0; i < kLanguageCount; ++i)
        if (table[static_cast<size_t>(i)].language == languageName) return i;
    return -1;
}

int TalkAni::LinesIndexForDevice(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::Spanish:
            return kSpanish;
        case SystemLanguage::Portuguese:
            return kPortuguese;
        case SystemLanguage::Arabic:
            return kArabic;
        case SystemLanguage::French:
            return kFrench;
        case SystemLanguage::Japanese:
            return kJapanese;
        case SystemLanguage::German:
            return kGerman;
        case SystemLanguage::Korean:
            return kKorean;
        case SystemLanguage::ChineseTraditional:
            return kChinese;
        case SystemLanguage::Russian:
            return kRussian;
        case SystemLanguage::Italian:
            return kItalian;
        default:
            // English, simplified Chinese, Chinese without a script, Hindi and every other language.
            return -1;
    }
}

int TalkAni::Utf16Length(std::string_view utf8) {
    int units = 0;
    for (unsigned char c : utf8) {
        // Every lead byte starts a code point; one of four bytes lies outside the basic plane and takes
        // a surrogate pair.
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

void TalkAni::GetContext() {
    const auto& table = LinesTable();
    int row = LinesIndexFor(engine::Preferences::Store().GetString(kLanguageKey));
    if (row < 0) row = LinesIndexForDevice(engine::DeviceInfo::Default().Language());
    if (row < 0) row = kEnglish;
    const Lines& lines = table[static_cast<size_t>(row)];
    context = {std::string(lines.first), std::string(lines.second)};

    int face = kFontDefault;
    if (row == kChinese) face = kFontChinese;
    if (row == kIndian) face = kFontHindi;
    for (auto& line : text)
        if (engine::Text* t = line.Get()) t->SetFont(font[static_cast<size_t>(face)]);
}

void TalkAni::Start() {
    GetContext();
    engine::KeyValueStore& store = engine::Preferences::Store();
    if (store.GetInt(kIsTalkKey) != 0) return;
    // Written before anything shows, so a game closed during the dialogue starts without it next time.
    store.SetInt(kIsTalkKey, 1);
    showing_ = true;
    // The dialogue stands in for the title overlay: its end starts the first level, so the title's Play
    // under the backdrop could never be tapped in this run, and its falling cards and pulsing would
    // only be redrawn, dimmed, every frame.
    if (StartGamePanel* title = StartGamePanel::instance) title->HideForRun();
    PlayTalkAni();
}

void TalkAni::PlayTalkAni() {
    isAniEnd = false;
    if (index >= 2) {
        Finish();
        return;
    }
    const int k = index;
    if (k == 0)
        if (engine::GameObject* backdrop = mask.Get()) backdrop->SetActive(true);
    engine::GameObject* panel = slot[static_cast<size_t>(k)].Get();
    if (!panel) {
        engine::Log::Warning(kTag, "speech panel " + std::to_string(k) + " is missing");
        TypeLine(k);
        return;
    }
    engine::Ref<TalkAni> self = this;
    tween = engine::Tweens::LocalMoveX(panel->transform(), 0, kSlideTime)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([self, k] {
                    if (self) self->TypeLine(k);
                });
}

void TalkAni::TypeLine(int k) {
    engine::Text* line = text[static_cast<size_t>(k)].Get();
    if (!line) {
        engine::Log::Warning(kTag, "line text " + std::to_string(k) + " is missing");
        tween = {};
        OnTypingEnd();
        return;
    }
    line->transform().SetLocalScale({0, 0, 0});
    line->gameObject()->SetActive(true);
    line->SetRichText(true);
    const std::string& full = context[static_cast<size_t>(k)];
    engine::Ref<TalkAni> self = this;
    engine::Ref<engine::Text> typed = line;
    // The text grows to full size only when the typing begins, so the empty text never shows at its
    // old content; a tap before that begins it at once, which runs this too.
    tween = engine::Tweens::TypeText(*line, full, TypingTime(full))
                .OnStart([typed] {
                    if (typed) typed->transform().SetLocalScale({1, 1, 1});
                })
                .OnComplete([self] {
                    if (self) self->OnTypingEnd();
                });
}

void TalkAni::Finish() {
    showing_ = false;
    index = 2;
    // A slide or typing still running must not call its next step after the end.
    tween.Kill();
    gameObject()->SetActive(false);
    if (SceneMngr* switcher = SceneMngr::Instance())
        switcher->GotoSceneGame();
    else
        engine::Log::Warning(kTag, "no scene switcher; the first level cannot start");
}

void TalkAni::OnTypingEnd() {
    isAniEnd = true;
    ++index;
    // The second panel follows the first line by itself; after the second line the dialogue waits.
    if (index == 1) PlayTalkAni();
}

void TalkAni::Update() {
    // The back key belongs to the dialogue while it shows: it closes the dialogue the way its last tap
    // does, and no panel opens behind the backdrop.
    if (showing_ && PanelManager::TakeBackKey()) {
        Finish();
        return;
    }
    if (!loop().input().GetMouseButtonDown(0)) return;
    if (isAniEnd) {
        PlayTalkAni();
        return;
    }
    // Finishing calls what follows, which replaces the member; complete a copy of the handle.
    engine::Tween running = tween;
    running.Complete();
}
