/*
 * Builds the object trees of the settings, help, toast and success panels and of the second
 * framework's root, and registers one builder per layout name. A builder makes a root, puts the
 * panel's component on it, then creates the widgets and stores in the component's fields those it
 * needs. The component comes before the buttons because their handlers capture it and name it as
 * owner. Words follow the player's language in one of two ways: BindRow and MultiLanguage use a
 * row of the text table, BindTexts uses a list kept here.
 */
#include "foundation/layouts/PanelLayouts.h"

#include "economy/layouts/PromoLayouts.h"
#include "localization/Language.h"
#include "localization/MultiLanguage.h"

#include <string>

#include "engine/math/Color.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PanelHelp.h"
#include "foundation/PanelPause.h"
#include "foundation/PanelType.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelViews.h"
#include "foundation/UISuccessful.h"
#include "foundation/UITips.h"
#include "foundation/layouts/LayoutKit.h"

using engine::GameObject;
using engine::Scene;

namespace {
constexpr engine::Color kInk = LayoutKit::kInk;

// The root of the second framework's panels and its shared mask, which a tap hides when no panel is
// left under it.
GameObject* BuildPanelViews(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, UIManager::kRootName);
    auto* views = root->AddComponent<UIPanelViews>();
    // The name matters: UIPanelViews passes over kMaskName when it looks for an active object
    // under the root. Under another name the showing mask would itself count as a panel and would
    // never be hidden.
    GameObject* mask = LayoutKit::FullScreen(scene, root, UIManager::kMaskName);
    LayoutKit::AddImage(mask, "", engine::Color::Clear());
    auto* tap = mask->AddComponent<engine::Button>();
    // Keeps a press from changing the look of the mask.
    tap->SetTransition(engine::Button::Transition::None);
    // A tap runs the same check as the timer, so it hides the mask only when no panel is active;
    // while one is open this handler changes nothing.
    tap->AddListener(views, [views] { views->OnButtonPanelMaskTaped(); });
    mask->SetActive(false);
    // The check returns at once while this is null, so neither the tap nor the timer could hide
    // the mask without it.
    views->objMask = mask;
    return root;
}

// The label of a button shows this row of the text table in the player's language.
void BindRow(GameObject* button, int row) {
    // A button built without words has no Text, and then nothing is bound. The component goes on
    // the label's own object, not on the button.
    if (auto* label = button->GetComponentInChildren<engine::Text>(true))
        label->gameObject()->AddComponent<MultiLanguage>(row);
}

// Labels of the settings panel that have no row in the text table: one text per language, in the
// table's column order (English, Spanish, Portuguese, Arabic, French, Japanese, German, Korean,
// Chinese, Hindi, Russian, Italian, Indonesian, Turkish, Dutch, Swedish, Romanian, Polish, Greek,
// Hungarian).
const std::vector<std::string> kSettingsTitle = {"Settings",   "Ajustes",    "Configurações", "الإعدادات",
                                                 "Paramètres", "設定",       "Einstellungen", "설정",
                                                 "設定",       "सेटिंग्स",      "Настройки",     "Impostazioni",
                                                 "Pengaturan", "Ayarlar",    "Instellingen",  "Inställningar",
                                                 "Setări",     "Ustawienia", "Ρυθμίσεις",     "Beállítások"};
// A text is found by its position, so the list needs all twenty entries in order, repeats
// included: "Música" stands at index 1 for Spanish and again at 2 for Portuguese. Dropping one of
// them would shift each later language by one. The same holds for the lists below.
const std::vector<std::string> kMusicLabel = {
    "Music",  "Música", "Música", "الموسيقى", "Musique", "音楽",  "Musik",  "음악",   "音樂",    "संगीत",
    "Музыка", "Musica", "Musik",  "Müzik",    "Muziek",  "Musik", "Muzică", "Muzyka", "Μουσική", "Zene"};
const std::vector<std::string> kSoundLabel = {"Sound",  "Sonido", "Som",   "الصوت",  "Son",   "効果音", "Ton",
                                              "효과음", "音效",   "ध्वनि",  "Звук",   "Suoni", "Suara",  "Ses",
                                              "Geluid", "Ljud",   "Sunet", "Dźwięk", "Ήχος",  "Hang"};
const std::vector<std::string> kHelpLabel = {
    "Help",   "Ayuda", "Ajuda",   "مساعدة", "Aide", "ヘルプ", "Hilfe",  "도움말", "說明",    "सहायता",
    "Помощь", "Aiuto", "Bantuan", "Yardım", "Hulp", "Hjälp",  "Ajutor", "Pomoc",  "Βοήθεια", "Súgó"};
const std::vector<std::string> kNoAdsLabel = {
    "No Ads",       "Sin anuncios", "Sem anúncios",      "بدون إعلانات",
    "Sans pubs",    "広告なし",     "Keine Werbung",     "광고 제거",
    "無廣告",       "विज्ञापन हटाएँ", "Без рекламы",       "Senza pubblicità",
    "Tanpa iklan",  "Reklamsız",    "Geen advertenties", "Inga annonser",
    "Fără reclame", "Bez reklam",   "Χωρίς διαφημίσεις", "Reklámmentes"};
const std::vector<std::string> kResumeLabel = {
    "Resume",    "Continuar", "Continuar", "استئناف",    "Reprendre", "再開",      "Weiter",
    "계속",      "繼續",      "जारी रखें",   "Продолжить", "Riprendi",  "Lanjutkan", "Devam",
    "Hervatten", "Fortsätt",  "Reia",      "Wznów",      "Συνέχεια",  "Folytatás"};

// A label with its own text per language.
void BindTexts(GameObject* holder, const std::vector<std::string>& texts) {
    // The holder may be the label's own object, as with the panel title, or a button whose label
    // is a child. With no Text in either place nothing is bound.
    if (auto* label = holder->GetComponentInChildren<engine::Text>(true))
        label->gameObject()->AddComponent<Language>(texts, "");
}

// Where a button's label stands among its children: a mark put there draws over the icon, under the words.
int LabelIndex(GameObject* button) {
    // With an icon the children are Icon, Label and the result is 1; without one the label comes
    // first and the result is 0. A mark moved to that index pushes the label one place on. A
    // button without a label also gives 0, which puts the mark under everything else.
    GameObject* label = button->FindChild("Label");
    return label ? label->transform().GetSiblingIndex() : 0;
}

GameObject* BuildSetting(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, "UISetting");
    // The mask is an image on the root itself, so the body and its widgets, being children, are
    // drawn over it.
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelPause>();

    GameObject* body = LayoutKit::Node(scene, root, "Panel", {620, 960});
    LayoutKit::AddImage(body, "SettingPanelBg");
    // The animator sits on the body and not on the root, so the clips act on the panel and leave
    // the full-screen mask alone.
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    BindTexts(LayoutKit::Label(scene, body, "Title", "Settings", 48, {440, 80}, {0, 400}, kInk)->gameObject(),
              kSettingsTitle);

    // The helper may capture by reference because it is used only inside this function. The
    // handlers must capture p by value: they run after the locals here are gone. The size 240 x
    // 110 is written again below where the off marks are placed, so the two have to change
    // together.
    auto button = [&](const std::string& name, const std::string& label, engine::Vector2 pos, auto handler) {
        return LayoutKit::MakeButton(scene, body, name, label, {240, 110}, pos, p, handler)->gameObject();
    };
    // Columns at x -150 and 150 leave 60 between the buttons, and rows 150 apart leave 40. The
    // outer edges at 270 stay inside the body, which ends at 310.
    GameObject* music = button("MusicButton", "Music", {-150, 250}, [p] { p->ChangeMusicVolume(0); });
    BindTexts(music, kMusicLabel);
    GameObject* sound = button("SoundButton", "Sound", {150, 250}, [p] { p->ChangeSoundVolume(); });
    BindTexts(sound, kSoundLabel);
    // Built without words, so there is no label to bind and the middle stays free for the flag
    // added below.
    GameObject* language = button("LanguageButton", "", {-150, 100}, [p] { p->Language(); });
    BindTexts(button("HelpButton", "Help", {150, 100}, [p] { p->HelpHints(); }), kHelpLabel);
    // 12 is a row of the text table, as are 13 and 184 below, so these numbers must follow the
    // table if its rows move. The English words are only what the label is built with.
    BindRow(button("RateButton", "Rate Us", {-150, -50}, [p] { p->OnButtonRateUpTaped(); }), 12);
    BindRow(button("ShareButton", "Share", {150, -50}, [p] { p->OnButtonShareTaped(); }), 13);
    p->adsButton = button("AdsButton", "No Ads", {0, -200}, [p] { p->ShowCloseAdsPanel(); });
    BindTexts(p->adsButton, kNoAdsLabel);
    // Same row as the AdsButton, centred 115 to the right of that button's edge at 120.
    PromoLayouts::BuildMoreAdCountTip(scene, body, {235, -200});
    BindRow(button("ExitButton", "Exit", {-150, -350}, [p] { p->OnButtonExitTaped(); }), 184);
    p->buttonResume = button("ResumeButton", "Resume", {150, -350}, [p] { p->Resume(); });
    BindTexts(p->buttonResume, kResumeLabel);
    // Calls Exit, while the button labelled "Exit" calls OnButtonExitTaped, so the two are not
    // interchangeable.
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {270, 430}, p, [p] { p->Exit(); });

    // The off mark lies over the button's icon and under its label, so a switched-off button still
    // says what it is.
    const LayoutKit::ButtonIconPlace icon = LayoutKit::ButtonIcon({240, 110});
    // The same square MakeButton uses for the icon: 82.5 wide, centred at x -68.75. It is worked
    // out from the button's size alone, so the mark lands there even if the picture table has no
    // icon for this button.
    GameObject* musicOff = LayoutKit::Node(scene, music, "MusicOff", {icon.side, icon.side}, icon.pos);
    // A tap on the mark has to reach the button underneath, or part of the button would stop
    // responding while the mark shows.
    LayoutKit::AddImage(musicOff, "SwitchOff")->SetRaycastTarget(false);
    // A new node comes last among its siblings and would cover the words. This turns Icon, Label,
    // MusicOff into Icon, MusicOff, Label.
    musicOff->transform().SetSiblingIndex(LabelIndex(music));
    p->musicOff = musicOff;
    GameObject* soundOff = LayoutKit::Node(scene, sound, "SoundOff", {icon.side, icon.side}, icon.pos);
    LayoutKit::AddImage(soundOff, "SwitchOff")->SetRaycastTarget(false);
    soundOff->transform().SetSiblingIndex(LabelIndex(sound));
    p->soundOff = soundOff;

    // 120 x 80 in a button of 240 x 110 leaves 60 free at each side and 15 above and below.
    GameObject* flag = LayoutKit::Node(scene, language, "Flag", {120, 80});
    p->languageImag = LayoutKit::AddImage(flag, "");
    p->languageImag->SetRaycastTarget(false);
    // The sprite names are stored in the order of kFlagLanguages, so one index serves both lists.
    // Reordering only one of them would show the wrong flag.
    for (std::string_view name : PanelPause::kFlagLanguages)
        p->languageSprite.push_back("Flag_" + std::string(name));
    return root;
}

GameObject* BuildHelp(Scene& scene, GameObject* parent) {
    // Each page's tip: a row of the text table, or (row 0) its own text per language in the table's
    // column order.
    struct Tip {
        // Above 0 the row is used and texts is left empty.
        int row;
        std::vector<std::string> texts;
    };
    // Built once, on the first call, and reused by later ones. An entry's position is its page
    // number and also picks its picture: the first shows "HelpTip0", the fifth "HelpTip4". A new
    // tip at the end therefore needs a picture with the next number and, if its row is 0, a text
    // for each of the twenty languages.
    static const Tip kTips[] = {
        {185, {}},
        {0,
         {"King and Ace are neighbours, and a joker fits any card.",
          "El Rey y el As son vecinos, y el comodín encaja con cualquier carta.",
          "O Rei e o Ás são vizinhos, e o curinga combina com qualquer carta.",
          "الملك والآس متجاوران، والجوكر يناسب أي بطاقة.",
          "Le Roi et l'As se suivent, et le joker va avec n'importe quelle carte.",
          "キングとエースはつながっていて、ジョーカーはどのカードにも合います。",
          "König und Ass sind Nachbarn, und ein Joker passt auf jede Karte.",
          "킹과 에이스는 이웃이고, 조커는 어떤 카드에도 맞습니다.",
          "國王和A相鄰，小丑牌可接任何牌。",
          "बादशाह और इक्का पड़ोसी हैं, और जोकर हर कार्ड पर फिट होता है।",
          "Король и туз — соседи, а джокер подходит к любой карте.",
          "Re e Asso sono vicini, e il jolly va bene con qualsiasi carta.",
          "Raja dan As bersebelahan, dan joker cocok dengan kartu apa pun.",
          "Papaz ile As komşudur, joker ise her karta uyar.",
          "Heer en Aas liggen naast elkaar, en een joker past op elke kaart.",
          "Kung och ess är grannar, och en joker passar på alla kort.",
          "Regele și Asul sunt vecini, iar jokerul se potrivește cu orice carte.",
          "Król i as sąsiadują ze sobą, a joker pasuje do każdej karty.",
          "Ο Ρήγας και ο Άσος είναι γείτονες, και ο τζόκερ ταιριάζει με κάθε κάρτα.",
          "A király és az ász szomszédok, a joker pedig bármelyik lapra illik."}},
        {0,
         {"No card fits? Tap the stock to turn a new open card.",
          "¿Ninguna carta encaja? Toca el mazo para sacar una carta nueva.",
          "Nenhuma carta serve? Toque no monte para virar uma carta nova.",
          "لا توجد بطاقة مناسبة؟ انقر على الكومة لقلب بطاقة جديدة.",
          "Aucune carte ne va ? Touchez la pioche pour retourner une nouvelle carte.",
          "合うカードがない？山札をタップして新しいカードをめくりましょう。",
          "Keine Karte passt? Tippe auf den Stapel, um eine neue Karte aufzudecken.",
          "맞는 카드가 없나요? 덱을 탭해 새 카드를 뒤집으세요.",
          "沒有可接的牌？點擊牌堆翻開一張新牌。",
          "कोई कार्ड फिट नहीं होता? नया कार्ड खोलने के लिए गड्डी पर टैप करें।",
          "Нет подходящей карты? Нажмите на колоду, чтобы открыть новую.",
          "Nessuna carta va bene? Tocca il mazzo per scoprire una nuova carta.",
          "Tidak ada kartu yang cocok? Ketuk tumpukan untuk membuka kartu baru.",
          "Uyan kart yok mu? Yeni bir kart açmak için desteye dokun.",
          "Past er geen kaart? Tik op de stapel om een nieuwe kaart om te draaien.",
          "Passar inget kort? Tryck på högen för att vända ett nytt kort.",
          "Nicio carte nu se potrivește? Atinge pachetul ca să întorci o carte nouă.",
          "Żadna karta nie pasuje? Dotknij stosu, aby odkryć nową kartę.",
          "Δεν ταιριάζει καμία κάρτα; Πάτα τη στοίβα για να γυρίσεις νέα κάρτα.",
          "Egyik lap sem illik? Koppints a pakliba, hogy új lapot fordíts."}},
        {203, {}},
        {0,
         {"Stuck? Boosters clear blockers, add cards and show what comes next.",
          "¿Atascado? Los potenciadores quitan bloqueos, añaden cartas y muestran lo que viene.",
          "Travou? Os reforços removem bloqueios, adicionam cartas e mostram o que vem a seguir.",
          "عالق؟ المعززات تزيل العوائق وتضيف بطاقات وتكشف ما سيأتي.",
          "Bloqué ? Les bonus retirent les obstacles, ajoutent des cartes et montrent la suite.",
          "行き詰まったら？ブースターで障害を消したり、カードを増やしたり、次のカードを見たりできます。",
          "Festgefahren? Booster entfernen Blocker, geben Karten dazu und zeigen, was als Nächstes kommt.",
          "막혔나요? 부스터로 방해물을 없애고, 카드를 추가하고, 다음 카드를 볼 수 있어요.",
          "卡住了？道具能清除障礙、增加卡牌並預示下一張牌。",
          "अटक गए? बूस्टर रुकावटें हटाते हैं, कार्ड जोड़ते हैं और आगे आने वाला कार्ड दिखाते हैं।",
          "Застряли? Бустеры убирают препятствия, добавляют карты и показывают, что будет дальше.",
          "Bloccato? I potenziamenti tolgono gli ostacoli, aggiungono carte e mostrano cosa arriva.",
          "Buntu? Booster menghapus penghalang, menambah kartu, dan menunjukkan kartu berikutnya.",
          "Takıldın mı? Güçlendiriciler engelleri kaldırır, kart ekler ve sıradakini gösterir.",
          "Vast? Boosters ruimen blokkades op, geven extra kaarten en tonen wat er komt.",
          "Fast? Boosters tar bort hinder, ger fler kort och visar vad som kommer härnäst.",
          "Blocat? Bonusurile înlătură obstacolele, adaugă cărți și arată ce urmează.",
          "Utknąłeś? Wzmocnienia usuwają blokady, dodają karty i pokazują, co będzie dalej.",
          "Κόλλησες; Οι ενισχύσεις αφαιρούν εμπόδια, προσθέτουν κάρτες και δείχνουν τι ακολουθεί.",
          "Elakadtál? Az erősítők eltávolítják az akadályokat, lapokat adnak, és megmutatják a következőt."}},
    };
    GameObject* root = LayoutKit::FullScreen(scene, parent, "Help");
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelHelp>();

    GameObject* body = LayoutKit::Node(scene, root, "Panel", {620, 900});
    LayoutKit::AddImage(body, "HelpPanelBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    int page = 0;
    for (const Tip& tip : kTips) {
        const std::string index = std::to_string(page++);
        // All the pages lie on the same spot and are left active here, so showing one at a time is
        // up to PanelHelp.
        GameObject* item = LayoutKit::Node(scene, body, "Item" + index, {460, 400}, {0, 120});
        LayoutKit::AddImage(item, "HelpTip" + index);
        p->objItems.emplace_back(item);
        // Covers y -270 to -110, clear of the picture, which ends at -80, and of the arrow
        // buttons, which begin at -310.
        GameObject* label =
            LayoutKit::Label(scene, body, "Text" + index, "", 32, {520, 160}, {0, -190}, kInk)->gameObject();
        // A page gets one language component or the other, never both. The label is built empty
        // and depends on that component for its words.
        if (tip.row > 0)
            label->AddComponent<MultiLanguage>(tip.row);
        else
            BindTexts(label, tip.texts);
        // Each pass adds one entry to objItems and one to text, so entry i of both belongs to page
        // i. Leaving out either for one tip would pair the later pages with the wrong words.
        p->text.emplace_back(label);
    }
    // At 120 wide this is under the 200 an icon needs, so the sign is centred with 96 for its
    // width. The panel keeps the objects of both arrows.
    p->lastButton = LayoutKit::MakeButton(scene, body, "LastButton", "<", {120, 100}, {-200, -360}, p, [p] {
                        p->Last();
                    })->gameObject();
    p->nextButton = LayoutKit::MakeButton(scene, body, "NextButton", ">", {120, 100}, {200, -360}, p, [p] {
                        p->Next();
                    })->gameObject();
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {270, 400}, p, [p] { p->Exit(); });
    // The object is stored and not the emitter, because activating the object is what plays the
    // burst.
    p->particle.emplace_back(LayoutKit::Sparkle(scene, body, "Sparkle", {0, 330})->gameObject());
    return root;
}

GameObject* BuildTips(Scene& scene, GameObject* parent) {
    // Unlike the settings and help roots, this one gets no image, so outside the body nothing here
    // can catch a tap.
    GameObject* root = LayoutKit::FullScreen(scene, parent, "UITips");
    auto* p = root->AddComponent<UITips>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {600, 120}, {0, -300});
    // The tint makes the picture nearly black and 85% opaque, which the label's default white
    // stands out against.
    LayoutKit::AddImage(body, "TipsBg", {0.08f, 0.08f, 0.1f, 0.85f});
    // Connects the events at the ends of the clips to the panel. That needs kUIPanelController,
    // since the stack controller's clips are registered without event names.
    p->BindAnimationEvents(*LayoutKit::AddAnimator(body, LayoutKit::kUIPanelController));
    // Empty until RefreshContent copies UITips::content into it on opening. At 560 wide it keeps
    // 20 from each side of the body.
    p->textContent = LayoutKit::Label(scene, body, "Content", "", 30, {560, 100});
    return root;
}

GameObject* BuildSuccessful(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, "UISuccessful");
    auto* p = root->AddComponent<UISuccessful>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {600, 640});
    LayoutKit::AddImage(body, "SuccessfulBg");
    p->BindAnimationEvents(*LayoutKit::AddAnimator(body, LayoutKit::kUIPanelController));
    // From the top, the title covers y 200 to 280, the pictures -120 to 180 and the content line
    // -270 to -170, so the three do not overlap. Both texts stay empty until RefreshContent fills
    // them.
    p->textTitel = LayoutKit::Label(scene, body, "Title", "", 44, {540, 80}, {0, 240}, kInk);
    GameObject* pictures = LayoutKit::Node(scene, body, "Pictures", {300, 300}, {0, 30});
    // RefreshContent chooses a picture by comparing its index in ojbContents with the numeric
    // value of the type, so these names must stand in the order of the enum. A new member needs
    // its name in this list and a sprite called "Successful_" plus that name.
    for (std::string_view name : kUISuccessfullTypeNames) {
        GameObject* picture = LayoutKit::Node(scene, pictures, std::string(name), {280, 280});
        LayoutKit::AddImage(picture, "Successful_" + std::string(name));
        // The pictures share one spot and start off; on opening, RefreshContent switches on the
        // one that matches the type.
        picture->SetActive(false);
        p->ojbContents.emplace_back(picture);
    }
    p->textBottom = LayoutKit::Label(scene, body, "Content", "", 34, {540, 100}, {0, -220}, kInk);
    // Centred on the pictures. UISuccessful::OnEnter switches this object off and on, which is
    // what replays the burst at each opening.
    p->objEnterParticle = LayoutKit::Sparkle(scene, body, "EnterParticle", {0, 30})->gameObject();
    return root;
}
}  // namespace

// Has to run before one of these layouts is asked for by name. The controllers go first, so the
// names that the builders pass to AddAnimator are in place by then. The layout names come from the
// frameworks' own constants and name functions, while the panel roots' object names are typed out
// in the builders and do not follow a change there.
void PanelLayouts::Register() {
    LayoutKit::RegisterControllers();
    Scene::RegisterLayout(UIManager::kRootName, BuildPanelViews);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::UISetting)), BuildSetting);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::Help)), BuildHelp);
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UITips)), BuildTips);
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UISuccessful)), BuildSuccessful);
}
