/*
 * Builds the object trees of six panels in code: level complete, level failed, the continue offer,
 * its prize wheel, the quit question and the save slot. Register hands the scene one builder per
 * panel, under the panel's type name. A builder makes the root with its panel component, then the
 * body, and stores in the panel's fields the objects the panel works with later; taps go to the
 * panel's own methods. The first four share PanelBody, which binds the body's animator to the
 * panel; the last two use a mask and the stack panels' controller.
 */
#include "map/layouts/EndLayouts.h"

#include <cmath>
#include <string>
#include <vector>

#include "boosters/layouts/GuideLayouts.h"
#include "economy/layouts/PiggyLayouts.h"
#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/PanelType.h"
#include "foundation/UIPanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/Language.h"
#include "localization/MultiLanguage.h"
#include "map/PanelContinue.h"
#include "map/PanelQuitLevel.h"
#include "map/PanelSaveArea.h"
#include "map/UIComplete.h"
#include "map/UIFailed.h"
#include "map/UIWinMovesWheel.h"
#include "map/WinMovesWheelModel.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;

// Rows of the text table the labels show.
constexpr int kGiveUpRow = 11;
constexpr int kShareRow = 13;
constexpr int kFreeRow = 19;
constexpr int kAdd5CardsRow = 30;
constexpr int kWinCardsRow = 37;
constexpr int kPlayOnRow = 39;
constexpr int kWatchRow = 54;
constexpr int kFailedRow = 95;
constexpr int kContinueRow = 99;
constexpr int kCompletedRow = 125;
constexpr int kQuitLosesLifeRow = 141;
// The booster names, by BoosterType value from 0 (the wheel's prizes).
constexpr int kBoosterNameRow = 170;
constexpr int kAdd3CardsRow = 195;

// Labels with no row in the text table: one text per language, in the table's column order (English,
// Spanish, Portuguese, Arabic, French, Japanese, German, Korean, Chinese, Hindi, Russian, Italian,
// Indonesian, Turkish, Dutch, Swedish, Romanian, Polish, Greek, Hungarian).
static const std::vector<std::string> kOutOfMoves = {"Out of moves!",
                                                     "¡Sin movimientos!",
                                                     "Sem jogadas!",
                                                     "نفدت الحركات!",
                                                     "Plus de coups\u00a0!",
                                                     "手詰まり！",
                                                     "Keine Züge mehr!",
                                                     "남은 수가 없어요!",
                                                     "步數用完了！",
                                                     "चालें खत्म हो गईं!",
                                                     "Ходы закончились!",
                                                     "Mosse esaurite!",
                                                     "Langkah habis!",
                                                     "Hamle kalmadı!",
                                                     "Geen zetten meer!",
                                                     "Inga drag kvar!",
                                                     "Nu mai ai mutări!",
                                                     "Brak ruchów!",
                                                     "Δεν έχεις άλλες κινήσεις!",
                                                     "Elfogytak a lépések!"};
static const std::vector<std::string> kGoldCardTip = {
    "Only one gold card left! Tap again to give up.",
    "¡Solo queda una carta dorada! Toca otra vez para rendirte.",
    "Só resta uma carta dourada! Toque de novo para desistir.",
    "بقيت بطاقة ذهبية واحدة فقط! انقر مرة أخرى للاستسلام.",
    "Plus qu'une carte dorée\u00a0! Touchez encore pour abandonner.",
    "ゴールドカードは残り1枚！もう一度タップするとあきらめます。",
    "Nur noch eine Goldkarte! Tippe noch einmal, um aufzugeben.",
    "골드 카드가 1장만 남았어요! 한 번 더 탭하면 포기합니다.",
    "只剩一張金牌了！再點一次即放棄。",
    "बस एक गोल्ड कार्ड बाकी है! हार मानने के लिए फिर से टैप करें।",
    "Осталась всего одна золотая карта! Нажмите ещё раз, чтобы сдаться.",
    "Manca solo una carta d'oro! Tocca di nuovo per arrenderti.",
    "Tinggal satu kartu emas lagi! Ketuk sekali lagi untuk menyerah.",
    "Sadece bir altın kart kaldı! Pes etmek için tekrar dokun.",
    "Nog maar één goudkaart te gaan! Tik nog een keer om op te geven.",
    "Bara ett guldkort kvar! Tryck igen för att ge upp.",
    "A mai rămas o singură carte de aur! Atinge din nou ca să renunți.",
    "Została tylko jedna złota karta! Dotknij ponownie, aby się poddać.",
    "Απομένει μόνο μία χρυσή κάρτα! Πάτα ξανά για να τα παρατήσεις.",
    "Már csak egy aranykártya van hátra! Koppints újra a feladáshoz."};
static const std::vector<std::string> kUfoTip = {
    "You will lose your UFO joker! Tap again to give up.",
    "¡Perderás tu comodín OVNI! Toca otra vez para rendirte.",
    "Você vai perder seu curinga OVNI! Toque de novo para desistir.",
    "ستخسر جوكر الصحن الطائر! انقر مرة أخرى للاستسلام.",
    "Vous perdrez votre joker OVNI\u00a0! Touchez encore pour abandonner.",
    "UFOジョーカーを失います！もう一度タップするとあきらめます。",
    "Du verlierst deinen UFO-Joker! Tippe noch einmal, um aufzugeben.",
    "UFO 조커를 잃게 돼요! 한 번 더 탭하면 포기합니다.",
    "你將失去UFO小丑牌！再點一次即放棄。",
    "आपका UFO जोकर चला जाएगा! हार मानने के लिए फिर से टैप करें।",
    "Вы потеряете джокер НЛО! Нажмите ещё раз, чтобы сдаться.",
    "Perderai il tuo jolly UFO! Tocca di nuovo per arrenderti.",
    "Joker UFO-mu akan hilang! Ketuk sekali lagi untuk menyerah.",
    "UFO jokerini kaybedeceksin! Pes etmek için tekrar dokun.",
    "Je verliest je UFO-joker! Tik nog een keer om op te geven.",
    "Du förlorar din UFO-joker! Tryck igen för att ge upp.",
    "Îți vei pierde jokerul OZN! Atinge din nou ca să renunți.",
    "Stracisz swojego dżokera UFO! Dotknij ponownie, aby się poddać.",
    "Θα χάσεις τον τζόκερ UFO! Πάτα ξανά για να τα παρατήσεις.",
    "Elveszíted az UFO-dzsókeredet! Koppints újra a feladáshoz."};
static const std::vector<std::string> kLifeTip = {
    "You will lose a life! Tap again to give up.",
    "¡Perderás una vida! Toca otra vez para rendirte.",
    "Você vai perder uma vida! Toque de novo para desistir.",
    "ستخسر حياة! انقر مرة أخرى للاستسلام.",
    "Vous perdrez une vie\u00a0! Touchez encore pour abandonner.",
    "ライフを1つ失います！もう一度タップするとあきらめます。",
    "Du verlierst ein Leben! Tippe noch einmal, um aufzugeben.",
    "생명을 1개 잃게 돼요! 한 번 더 탭하면 포기합니다.",
    "你將失去一條生命！再點一次即放棄。",
    "आप एक जीवन खो देंगे! हार मानने के लिए फिर से टैप करें।",
    "Вы потеряете жизнь! Нажмите ещё раз, чтобы сдаться.",
    "Perderai una vita! Tocca di nuovo per arrenderti.",
    "Kamu akan kehilangan satu nyawa! Ketuk sekali lagi untuk menyerah.",
    "Bir can kaybedeceksin! Pes etmek için tekrar dokun.",
    "Je verliest een leven! Tik nog een keer om op te geven.",
    "Du förlorar ett liv! Tryck igen för att ge upp.",
    "Vei pierde o viață! Atinge din nou ca să renunți.",
    "Stracisz życie! Dotknij ponownie, aby się poddać.",
    "Θα χάσεις μία ζωή! Πάτα ξανά για να τα παρατήσεις.",
    "Elveszítesz egy életet! Koppints újra a feladáshoz."};
// Followed by ": " and the price of a paid spin.
static const std::vector<std::string> kSpin = {
    "Spin",    "Girar", "Girar", "تدوير", "Tourner", "スピン", "Drehen",  "돌리기", "轉動",    "घुमाएँ",
    "Крутить", "Gira",  "Putar", "Çevir", "Draaien", "Snurra", "Învârte", "Zakręć", "Γύρισμα", "Pörgetés"};
static const std::vector<std::string> kGiveUpLevel = {"Give up the level?",
                                                      "¿Abandonar el nivel?",
                                                      "Desistir do nível?",
                                                      "هل تستسلم في هذا المستوى؟",
                                                      "Abandonner le niveau\u00a0?",
                                                      "このレベルをあきらめますか？",
                                                      "Stufe aufgeben?",
                                                      "이 레벨을 포기할까요?",
                                                      "要放棄本關嗎？",
                                                      "लेवल छोड़ दें?",
                                                      "Сдаться на этом уровне?",
                                                      "Abbandonare il livello?",
                                                      "Menyerah di tingkat ini?",
                                                      "Bu seviyeden vazgeçiyor musun?",
                                                      "Het niveau opgeven?",
                                                      "Ge upp nivån?",
                                                      "Renunți la nivel?",
                                                      "Poddać ten poziom?",
                                                      "Εγκατάλειψη του επιπέδου;",
                                                      "Feladod a szintet?"};
static const std::vector<std::string> kSaveSlot = {
    "Save slot",     "Casilla de reserva", "Espaço de reserva", "خانة الحفظ",     "Case de réserve",
    "キープ枠",      "Ablagefeld",         "보관 칸",           "保留格",         "सेव स्लॉट",
    "Ячейка запаса", "Casella di riserva", "Slot simpan",       "Saklama yuvası", "Bewaarvak",
    "Sparplats",     "Loc de rezervă",     "Schowek",           "Θέση φύλαξης",   "Tárolóhely"};
static const std::vector<std::string> kSaveSlotContent = {
    "Keep a card aside for the rest of the level.",
    "Guarda una carta aparte durante el resto del nivel.",
    "Guarde uma carta à parte pelo resto do nível.",
    "احتفظ ببطاقة جانبًا لبقية المستوى.",
    "Mettez une carte de côté pour le reste du niveau.",
    "このレベルの間、カードを1枚取っておけます。",
    "Lege für den Rest der Stufe eine Karte beiseite.",
    "이 레벨이 끝날 때까지 카드 한 장을 따로 보관하세요.",
    "在本關剩餘時間內保留一張牌。",
    "लेवल के बाकी हिस्से के लिए एक कार्ड अलग रखें।",
    "Отложите одну карту до конца уровня.",
    "Metti da parte una carta per il resto del livello.",
    "Simpan satu kartu untuk sisa tingkat ini.",
    "Seviyenin geri kalanı için bir kartı kenara ayır.",
    "Leg een kaart opzij voor de rest van het niveau.",
    "Lägg undan ett kort för resten av nivån.",
    "Pune deoparte o carte pentru restul nivelului.",
    "Odłóż jedną kartę na resztę poziomu.",
    "Κράτα μια κάρτα στην άκρη για το υπόλοιπο επίπεδο.",
    "Tegyél félre egy lapot a szint hátralevő részére."};
// The gold button's price, written out in each language.
static_assert(PanelSaveArea::kPrice == 30, "the gold button's texts name the price");
// The number is part of each text because the noun can depend on it: Romanian has "30 de monede"
// but "5 monede". A new price therefore means rewriting the twenty entries, not just swapping the
// digits.
static const std::vector<std::string> kThirtyCoins = {
    "30 coins",  "30 monedas", "30 moedas",    "30 عملة",  "30 pièces",    "30コイン", "30 Münzen",
    "30코인",    "30金幣",     "30 सिक्के",      "30 монет", "30 monete",    "30 koin",  "30 jeton",
    "30 munten", "30 mynt",    "30 de monede", "30 monet", "30 νομίσματα", "30 érme"};

// "Retry" on the level-failed screen, in the table's column order.
static const std::vector<std::string> kRetryTexts = {
    "Retry",   "Reintentar", "Tentar de novo", "إعادة المحاولة", "Réessayer", "リトライ",   "Nochmal",
    "다시 하기", "重試",       "फिर से खेलें",     "Повторить",     "Riprova",   "Coba lagi", "Tekrar dene",
    "Opnieuw", "Försök igen", "Reîncearcă",   "Ponów",         "Ξανά",      "Újra"};

// The label of a button (or the label itself) shows this row in the player's language.
void BindRow(GameObject* holder, int row) {
    // The component goes on the label's own object, so a button and a bare label can both be
    // passed. A holder without a label is left as it is.
    if (auto* label = holder->GetComponentInChildren<engine::Text>(true))
        label->gameObject()->AddComponent<MultiLanguage>(row);
}

// The label of a button (or the label itself) shows its own text for the player's language.
void BindTexts(GameObject* holder, const std::vector<std::string>& texts, const std::string& suffix = "") {
    // The suffix is handed over apart from the texts, for a part that needs no translation, such
    // as a price.
    if (auto* label = holder->GetComponentInChildren<engine::Text>(true))
        label->gameObject()->AddComponent<Language>(texts, suffix);
}

// Returns the button's object, ready for binding its label or hiding it. Where a panel field needs
// the button component itself, the builders call LayoutKit::MakeButton directly. The handlers
// capture the panel by raw pointer and the same panel is passed as owner; keep the two the same
// when adding a button.
template <class Handler>
GameObject* Button(Scene& scene, GameObject* parent, const std::string& name, const std::string& label,
                   Vector2 size, Vector2 pos, const engine::Object* owner, Handler handler) {
    return LayoutKit::MakeButton(scene, parent, name, label, size, pos, owner, handler)->gameObject();
}

// A second-framework panel's root covering the screen, its body with the open and close animations.
GameObject* PanelBody(Scene& scene, GameObject* root, UIBasePanel* panel, const std::string& sprite,
                      Vector2 size) {
    GameObject* body = LayoutKit::Node(scene, root, "Panel", size);
    LayoutKit::AddImage(body, sprite);
    // The animator sits on the body, not on the full-screen root. Without the binding the panel
    // would not receive the events of its body's animation.
    panel->BindAnimationEvents(*LayoutKit::AddAnimator(body, LayoutKit::kUIPanelController));
    return body;
}

// The labels for level, score and card count start empty or at zero and are kept in the panel's
// fields. They have no row bound, since their text is data and not wording.
GameObject* BuildComplete(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, "UIComplete");
    auto* p = root->AddComponent<UIComplete>();
    GameObject* body = PanelBody(scene, root, p, "CompletePanelBg", {620, 900});
    BindRow(LayoutKit::Label(scene, body, "Title", "Completed", 48, {560, 80}, {0, 360}, kInk)->gameObject(),
            kCompletedRow);
    p->textLevel = LayoutKit::Label(scene, body, "TextLevel", "", 40, {500, 60}, {0, 280}, kInk);
    for (int k = 0; k < 3; ++k) {
        // (k - 1) * 160 puts the stars at x -160, 0 and 160. The piggy bank block below is given
        // the same three points as the places its coins start from, so a star moved here must be
        // moved there too.
        GameObject* star = LayoutKit::Node(scene, body, "Star" + std::to_string(k + 1), {140, 140},
                                           {static_cast<float>(k - 1) * 160, 140});
        LayoutKit::AddImage(star, "pass_star", {1, 0.85f, 0.2f, 1});
        star->SetActive(false);
        p->stars[static_cast<size_t>(k)] = star;
    }
    p->textScore = LayoutKit::Label(scene, body, "TextScore", "0", 44, {500, 70}, {0, 0}, kInk);
    GameObject* cards = LayoutKit::Node(scene, body, "GoldCards", {300, 80}, {0, -100});
    LayoutKit::AddImage(cards, "gold_card_icon");
    p->textCardCount = LayoutKit::Label(scene, cards, "TextCardCount", "+0", 36, {200, 60}, {60, 0}, kInk);
    // The piggy bank's block: a coin from each won star flies into it.
    p->piggyBankContent =
        PiggyLayouts::BuildPiggyBankContent(scene, body, {0, -165}, {{{-160, 140}, {0, 140}, {160, 140}}});
    BindRow(Button(scene, body, "ContinueButton", "Continue", {300, 110}, {0, -250}, p,
                   [p] { p->OnButtonContinueTaped(); }),
            kContinueRow);
    BindRow(Button(scene, body, "ShareButton", "Share", {200, 90}, {-180, -380}, p,
                   [p] { p->OnButtonShareTaped(); }),
            kShareRow);
    p->objClose =
        Button(scene, body, "CloseButton", "", {90, 90}, {270, 410}, p, [p] { p->OnButtonToMapTaped(); });
    // The way to the map starts hidden here, unlike on the failed panel, where the matching button
    // is visible from the start and no field keeps it.
    p->objClose->SetActive(false);
    return root;
}

GameObject* BuildFailed(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, "UIFailed");
    auto* p = root->AddComponent<UIFailed>();
    GameObject* body = PanelBody(scene, root, p, "FailedPanelBg", {620, 800});
    // Two lines in the longer languages.
    BindRow(
        LayoutKit::Label(scene, body, "Title", "You failed to pass the level", 40, {440, 110}, {0, 320}, kInk)
            ->gameObject(),
        kFailedRow);
    p->textLevel = LayoutKit::Label(scene, body, "TextLevel", "", 40, {500, 60}, {0, 220}, kInk);
    p->textScore = LayoutKit::Label(scene, body, "TextScore", "0", 44, {500, 70}, {0, 80}, kInk);
    // The table's row keeps the English word in Russian; the button has its own texts.
    BindTexts(Button(scene, body, "ContinueButton", "Retry", {300, 110}, {0, -150}, p,
                     [p] { p->OnButtonContinueTaped(); }),
              kRetryTexts);
    BindRow(Button(scene, body, "ShareButton", "Share", {200, 90}, {-180, -300}, p,
                   [p] { p->OnButtonShareTaped(); }),
            kShareRow);
    // Centred at x 270 and 90 wide, the button begins at 225, while the title, 440 wide, ends at
    // 220. The two overlap in height, so a wider title would run into the button.
    Button(scene, body, "CloseButton", "", {90, 90}, {270, 360}, p, [p] { p->OnButtonToMapTaped(); });
    return root;
}

GameObject* BuildContinue(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, "UIAddMovesAndBoosters");
    auto* p = root->AddComponent<PanelContinue>();
    GameObject* body = PanelBody(scene, root, p, "ContinuePanelBg", {640, 760});
    // Lowers the body by 200, so a child at y 185 stands at -15 in the root. The hint box hangs
    // from the root and does not follow; if this offset changes, the box has to be moved as well.
    body->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -200});
    BindTexts(
        LayoutKit::Label(scene, body, "Title", "Out of moves!", 44, {560, 70}, {0, 330}, kInk)->gameObject(),
        kOutOfMoves);

    GameObject* timer = LayoutKit::Node(scene, body, "Timer", {120, 120}, {0, 185});
    p->timer = timer;
    p->timerImage = LayoutKit::AddImage(timer, "continue_timer", {1, 0.8f, 0.2f, 1});
    p->timerImage->SetFillMethod(engine::Image::FillMethod::Radial360);
    p->timerText = LayoutKit::Label(scene, timer, "Digit", "3", 48, {100, 100}, {}, kInk);

    // The offer's buttons, each on a holder that slides in at every showing.
    auto holder = [&](const std::string& name, Vector2 pos) {
        // The row's place is set on the inner node, while the holder is given no position of its
        // own. A slide can so treat the holders alike, without knowing where each row belongs.
        // They are stored in the order of the calls below: add cards, video, wheel.
        GameObject* h = LayoutKit::Node(scene, body, name, {640, 140});
        GameObject* inner = LayoutKit::Node(scene, h, "Content", {600, 130}, pos);
        p->buttons.emplace_back(h->GetComponent<engine::RectTransform>());
        return inner;
    };
    GameObject* add = holder("Add5Holder", {0, 60});
    BindRow(Button(scene, add, "AddCardButton", "Add 5 cards", {360, 120}, {}, p, [p] { p->AddCard(); }),
            kAdd5CardsRow);
    // The A/B test of the add-cards button: a group drawn once per installation, reported at each tap.
    GuideLayouts::AttachAdd5ColorTest(add->FindChild("AddCardButton"));
    // The price and the count have the same spot at x 220 and would overprint if shown together.
    // The price is a node with its text beneath it, so switching the node off takes the text
    // along.
    p->add5Price = LayoutKit::Node(scene, add, "Add5Price", {160, 60}, {220, 0});
    p->peiceText = LayoutKit::Label(scene, p->add5Price.Get(), "Price", "", 34, {160, 60}, {}, kInk);
    p->add5Count = LayoutKit::Label(scene, add, "Add5Count", "", 34, {160, 60}, {220, 0}, kInk);

    GameObject* video = holder("VideoHolder", {0, -80});
    p->objAddByVideo = Button(scene, video, "VideoButton", "Add 3 cards", {360, 110}, {}, p,
                              [p] { p->OnButtonWatchTaped(); });
    BindRow(p->objAddByVideo.Get(), kAdd3CardsRow);

    GameObject* wheel = holder("WheelHolder", {0, -210});
    p->buttonWinMoves = LayoutKit::MakeButton(scene, wheel, "WinMovesButton", "Win cards!", {360, 110}, {}, p,
                                              [p] { p->OnButtonWinCardsTaped(); });
    BindRow(p->buttonWinMoves->gameObject(), kWinCardsRow);
    // A sibling of the button inside the same holder: it slides in with the button, yet can be
    // hidden or changed apart from it. The panel fills in the text.
    p->textNextFreeSpin =
        LayoutKit::Label(scene, wheel, "TextNextFreeSpin", "", 24, {560, 40}, {0, -70}, kInk);

    // Both end-game buttons run the same handler and start hidden; they differ in size and place.
    // The small one stands beside the timer, its left edge at 200 - 100 = 100 and the timer's
    // right edge at 60. The big one has the timer's own centre and covers its place.
    auto endGame = [&](const std::string& name, Vector2 size, Vector2 pos) {
        GameObject* b = Button(scene, body, name, "Give up", size, pos, p, [p] { p->ButtonEndGame(); });
        BindRow(b, kGiveUpRow);
        b->SetActive(false);
        return b;
    };
    p->buttenEndGameSmall = endGame("EndGameSmall", {200, 90}, {200, 185});
    p->buttenEndGameBig = endGame("EndGameBig", {300, 100}, {0, 185});
    p->endGameImage = p->buttenEndGameBig->GetComponent<engine::Image>();
    // The name is a constant of PanelContinue and no field keeps the node, so it has to carry this
    // name to be found. At 310 by 110 the outline reaches 5 units beyond the button on each side.
    GameObject* outline = LayoutKit::Node(scene, p->buttenEndGameBig.Get(), PanelContinue::kEndGameOutlineName, {310, 110});
    LayoutKit::AddImage(outline, "end_game_outline", {1, 0.2f, 0.2f, 0.6f})->SetRaycastTarget(false);

    // The hint box stands above the end-game button and lets taps through, so the second tap reaches
    // the button.
    GameObject* tip = LayoutKit::Node(scene, root, "QuitTip", {600, 150}, {0, 104});
    // In the root the box's lower edge is at 104 - 75 = 29 and the big button's upper edge at 185
    // - 200 + 50 = 35, so they overlap by 6 units. If the box took taps, it would swallow those
    // landing in that strip.
    LayoutKit::AddImage(tip, "QuitTipBg")->SetRaycastTarget(false);
    p->quitTip = tip->GetComponent<engine::RectTransform>();
    // The three hints fill the same place in the box and start hidden, so the panel has to pick
    // one. The label is made with the first entry, English; BindTexts then attaches the full list.
    auto hint = [&](const std::string& name, const std::vector<std::string>& texts) {
        GameObject* h =
            LayoutKit::Label(scene, tip, name, texts.front(), 30, {560, 130}, {}, kInk)->gameObject();
        BindTexts(h, texts);
        h->SetActive(false);
        return h;
    };
    p->goldcardTip = hint("GoldCardTip", kGoldCardTip);
    p->ufoTip = hint("UfoTip", kUfoTip);
    p->lifeTip = hint("LifeTip", kLifeTip);
    // The box is off as well, so a hint is visible once both the box and that hint are switched
    // on.
    tip->SetActive(false);
    return root;
}

// What is seen here has to agree with the angle UIWinMovesWheel draws for a spin: the slot order,
// the step of 45 degrees and the pointer at the top match the 45 * rewardId in its target.
// Changing one side alone would make the wheel stop at a prize other than the one given.
GameObject* BuildWheel(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, "UIWinMovesWheel");
    auto* p = root->AddComponent<UIWinMovesWheel>();
    GameObject* body = PanelBody(scene, root, p, "WheelPanelBg", {640, 900});
    GameObject* wheel = LayoutKit::Node(scene, body, "Wheel", {520, 520}, {0, 80});
    LayoutKit::AddImage(wheel, "win_moves_wheel", {0.9f, 0.7f, 0.3f, 1});
    p->rectTransformWheel = wheel->GetComponent<engine::RectTransform>();
    for (int i = 0; i < 8; ++i) {
        // Slot i stands under the pointer (at the top) once the wheel has turned by 45 x i degrees. A
        // booster slot names its booster; the others play on.
        const float angle = 45.0f * static_cast<float>(i) * 3.14159265f / 180.0f;
        const int booster = UIWinMovesWheel::kRewardItems[static_cast<size_t>(i)];
        // Slot 1 holds 2, the add-cards kind, and shows row 39; slot 4 holds 5 and shows row 170 +
        // 5 = 175. The panel names a granted booster from a base row of its own, so the two
        // constants must stay equal.
        const int row = booster == UIWinMovesWheel::kAdd5Cards ? kPlayOnRow : kBoosterNameRow + booster;
        // Sine for x and cosine for y count the angle clockwise from the top. Slot 2 is at 90
        // degrees, so at (200, 0) on the right; a counterclockwise turn of 90 lifts it to (0,
        // 200), under the pointer.
        engine::Text* slot = LayoutKit::Label(scene, wheel, "Slot" + std::to_string(i), "", 22, {150, 60},
                                              {200 * std::sin(angle), 200 * std::cos(angle)}, kInk);
        // The label is made empty because its row depends on the slot; its first text is read
        // straight from the table, which must reach row 175 for the highest booster listed.
        slot->SetText(MultiLanguage::langStrings()[static_cast<size_t>(row)][1]);
        BindRow(slot->gameObject(), row);
    }
    // Hangs from the body and not from the wheel, so it stays still while the wheel turns. The
    // wheel's top edge is at 80 + 260 = 340 and the pointer's lower edge at 370 - 40 = 330, which
    // puts its end 10 units inside the rim.
    GameObject* pointer = LayoutKit::Node(scene, body, "Pointer", {60, 80}, {0, 370});
    LayoutKit::AddImage(pointer, "wheel_pointer", {0.8f, 0.1f, 0.1f, 1});

    p->buttonSpin = LayoutKit::MakeButton(scene, body, "SpinButton", "", {300, 110}, {0, -300}, p,
                                          [p] { p->OnButtonSpinTaped(); });
    p->spinAnimator = p->buttonSpin->gameObject()->AddComponent<engine::Animator>();
    // The free and the paid label lie on the same spot of the button; RefreshContent shows one of
    // the two by the model's answer.
    p->objSpinFree =
        LayoutKit::Label(scene, p->buttonSpin->gameObject(), "Free", "Free", 32, {280, 60})->gameObject();
    // Binds through the label's own object: the button carries more than one label, and BindRow on
    // the button would reach just one of them.
    BindRow(p->objSpinFree.Get(), kFreeRow);
    // Taken from the model's price, so the label follows kSpinPrice; at 70 the English text is
    // "Spin: 70".
    const std::string price = ": " + std::to_string(WinMovesWheelModel::kSpinPrice);
    p->objSpinGems =
        LayoutKit::Label(scene, p->buttonSpin->gameObject(), "Gems", kSpin.front() + price, 32, {280, 60})
            ->gameObject();
    BindTexts(p->objSpinGems.Get(), kSpin, price);
    p->objPlayOn = Button(scene, body, "PlayOnButton", "Play On", {300, 110}, {0, -420}, p,
                          [p] { p->OnButtonPlayOnTaped(); });
    BindRow(p->objPlayOn.Get(), kPlayOnRow);
    // Hidden until a spin ends on an odd slot: EndSpin shows it, and RefreshContent hides it
    // again.
    p->objPlayOn->SetActive(false);
    // The field holds the button itself, because the panel locks it at a spin and the back key
    // reads whether it is interactable.
    p->buttonClose = LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {270, 410}, p,
                                           [p] { p->OnCloseButtonTaped(); });
    return root;
}

GameObject* BuildQuitLevel(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, "QuitLevel");
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelQuitLevel>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {600, 520});
    LayoutKit::AddImage(body, "QuitPanelBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    // At 420 wide the title ends at x 210, just short of the close button, which begins at 260 -
    // 45 = 215. Longer texts have the height of 100 for a second line.
    BindTexts(LayoutKit::Label(scene, body, "Title", kGiveUpLevel.front(), 36, {420, 100}, {0, 170}, kInk)
                  ->gameObject(),
              kGiveUpLevel);
    BindRow(LayoutKit::Label(scene, body, "Content", "If you quit, you will lose a life!", 30, {540, 90},
                             {0, 50}, kInk)
                ->gameObject(),
            kQuitLosesLifeRow);
    BindRow(Button(scene, body, "OKButton", "Give up", {220, 100}, {-130, -150}, p, [p] { p->OK(); }),
            kGiveUpRow);
    BindRow(Button(scene, body, "CancelButton", "Play On", {220, 100}, {130, -150}, p, [p] { p->Cancel(); }),
            kPlayOnRow);
    Button(scene, body, "CloseButton", "", {90, 90}, {260, 220}, p, [p] { p->Exit(); });
    return root;
}

// The save slot's offer, with two ways to take it side by side: a video or coins. Centred at x
// -130 and 130 and 240 wide, the two buttons leave a gap of 20 between them.
GameObject* BuildSaveArea(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, "SaveArea");
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelSaveArea>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {600, 560});
    LayoutKit::AddImage(body, "SaveAreaPanelBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    BindTexts(LayoutKit::Label(scene, body, "Title", kSaveSlot.front(), 40, {420, 70}, {0, 200}, kInk)
                  ->gameObject(),
              kSaveSlot);
    BindTexts(
        LayoutKit::Label(scene, body, "Content", kSaveSlotContent.front(), 28, {540, 120}, {0, 80}, kInk)
            ->gameObject(),
        kSaveSlotContent);
    GameObject* video = LayoutKit::Node(scene, body, "VideoGroup", {240, 110}, {-130, -120});
    // The group wraps the video button alone, so the panel can fade or block that choice, label
    // included, without touching the gold button.
    p->canvasGroup = video->AddComponent<engine::CanvasGroup>();
    p->videoButton = LayoutKit::MakeButton(scene, video, "VideoButton", "Watch", {240, 110}, {}, p,
                                           [p] { p->ButtonVideo(); });
    BindRow(p->videoButton->gameObject(), kWatchRow);
    BindTexts(Button(scene, body, "GoldButton", kThirtyCoins.front(), {240, 110}, {130, -120}, p,
                     [p] { p->ButtonGold(); }),
              kThirtyCoins);
    Button(scene, body, "CloseButton", "", {90, 90}, {260, 240}, p, [p] { p->Exit(); });
    return root;
}

}  // namespace

// Hands over the builder functions; the code here makes no panel object itself. The controllers
// are registered first because the builders refer to them, by kUIPanelController and
// kStackPanelController. The layout names come from two enums, UIPanelType for the first four
// panels and PanelType for the last two, so the key is the enum's name and not the name a builder
// gives its root object.
void EndLayouts::Register() {
    LayoutKit::RegisterControllers();
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIComplete)), BuildComplete);
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIFailed)), BuildFailed);
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIAddMovesAndBoosters)), BuildContinue);
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIWinMovesWheel)), BuildWheel);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::QuitLevel)), BuildQuitLevel);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::SaveArea)), BuildSaveArea);
}
