/*
 * Runs a level on the board from loading to reset. Initialize starts InitializeMap, which loads
 * the level and calls SetMap to deal the table, stock and jokers; SetCardPressed waits for the
 * deal, and NotifyStartTipFinish finally switches taps on. Both Initialize and ResetData raise
 * levelSerial_, and the level's sequences compare it after a wait so that an old level's sequence
 * does not act on a new one. Cards carry a poolSerial for the same purpose, since a pooled card
 * can be in new use when a wait ends. Update then handles taps, pinching and dragging each frame.
 */
#include "board/GameManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "board/CardTemplate.h"
#include "board/DustTemplate.h"
#include "board/GameUIManager.h"
#include "board/LevelLoader.h"
#include "board/MapCellCode.h"
#include "board/UI_SaveArea.h"
#include "boosters/TipManager.h"
#include "boosters/UI_ToolInPlay.h"
#include "boosters/UI_UnDoButton.h"
#include "economy/AdManager.h"
#include "economy/SystemPorting.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/camera/BoxCollider.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Physics.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/store/Preferences.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/Avatar.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/MyTool.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneManager.h"
#include "foundation/SceneMngr.h"
#include "foundation/TimeManager.h"
#include "map/PanelContinue.h"

using engine::Vector3;

namespace {

constexpr const char* Tag = "GameManager";
// Offset of a stock card's slide-in start: off the screen to the left.
constexpr Vector3 kStockSlideFrom{-15, 0, 0};
// Where the saucer waits off the screen, up and to the left, in display pixels.
constexpr engine::Vector2 kUfoAway{-500, 200};

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

int CurrentLevel() {
    return LevelDataManager::Instance().CurrentLevel();
}

// Each layer or stack place lowers z by one cardHigh, so layer 3 lies at minus three times
// cardHigh.
float Depth(int k) {
    return -static_cast<float>(k) * DataManager::cardHigh;
}

}  // namespace

// ---- Creation ----

void GameManager::RegisterSkeletonData() {
    // These names must match the ones UFOCardAni plays; the 0.3 of open_light equals the wait
    // there before the joker appears.
    engine::SkeletonData data;
    data.AddAnimation("standby_no_light", 1.0f)
        .AddAnimation("open_light", 0.3f)
        .AddAnimation("standby_light", 1.0f)
        .AddAnimation("close_light", 0.3f);
    engine::SkeletonData::Register(kUfoSkeletonName, std::move(data));
}

void GameManager::Awake() {
    instance = this;
    LevelDataManager::SetGameStartTimes(LevelDataManager::GameStartTimes() + 1);
    AdManager::Create();
    TimeManager::Create();
    EnsureTemplates();

    // The scene switch reaches the board through these (the board's folder builds on the switch's).
    SceneMngr::onResetActionTime.Add(this, [] { actionTime = 0; });
    SceneMngr::onInitializeGame.Add(this, [this] { Initialize(); });
    SceneMngr::onResetGameData.Add(this, [this] { ResetData(); });

    // A scene that opens straight on the board starts its level. The object may be created by the
    // switch to the board itself, which starts the level a moment later: the check waits for the next
    // frame so the level is not started twice.
    if (SceneManager* older = SceneManager::instance.Get(); older && older->nowScene == SceneType::Play) {
        // The posted check holds a reference, not a bare pointer, because the board may be gone by
        // the next frame. A start or reset in between raises the serial and the check then does
        // nothing.
        engine::Ref<GameManager> self = this;
        const int serial = levelSerial_;
        loop().Post([self, serial] {
            if (self && self->levelSerial_ == serial) self->Initialize();
        });
    }
}

void GameManager::EnsureTemplates() {
    // Runs before every take from a pool, so it leaves at once when both templates exist. A
    // template already set is kept and only the absent one is built.
    if (cardPrefab && dustPrefab) return;
    if (!templateRoot) {
        templateRoot = scene().CreateObject("BoardTemplates");
        templateRoot->SetActive(false);
    }
    if (!cardPrefab) cardPrefab = CardTemplate::Build(scene(), templateRoot.Get());
    if (!dustPrefab) dustPrefab = DustTemplate::Build(scene(), templateRoot.Get());
}

// ---- Level start ----

void GameManager::Initialize() {
    actionTime = 0;
    cardValueAdd = engine::Random::Default().Range(0, 10);
    // With a rotation of 0, designed codes give their own ranks; under a rotation of 3,
    // CardValueCode::Rank would turn code 11 into 14 mod 13 = 1.
    if (LevelDataManager::Instance().OpenLevelsCount() <= 4) cardValueAdd = 0;
    if (passFirework) passFirework->SetActive(false);
    // Raised before the sequence starts, so InitializeMap records the new number while sequences
    // of the earlier start see a mismatch and stop.
    ++levelSerial_;
    StartSequence(InitializeMap());
}

engine::Sequence GameManager::InitializeMap() {
    const int serial = levelSerial_;
    // The continue offer's paid showings and video continues count per level.
    PanelContinue::count = 0;
    PanelContinue::levelVideoAddCardsTimes = 0;
    const int level = CurrentLevel();
    // Set afresh for each level, which also lifts the drag lock ShowScaleTip puts on in level 4.
    canMove = level != 1;
    canScale = level != 1;
    const Vector3 at = transform().localPosition();
    // Takes back any sideways drag from the previous level; the height stays until SetMap works
    // out the new one.
    transform().SetLocalPosition({0, at.y, 0});

    co_await engine::seconds(0.2);
    // The level may have been reset or started again during the wait; going on would deal a second
    // set of cards.
    if (serial != levelSerial_) co_return;

    if (!GetMap()) {
        // Nothing to play: back to the level screen once the switch to the board has ended.
        co_await engine::until([] { return SceneMngr::currentScene == CurrentScene::Game; });
        if (serial != levelSerial_) co_return;
        if (SceneMngr* scenes = SceneMngr::Instance()) scenes->GotoSceneLevel();
        co_return;
    }
    SetMap();
    // Comes after the load has succeeded, so a level that could not be read adds no play.
    LevelDataManager::Instance().AddOneLevelPlayTimes(level);
    if (GameUIManager* ui = GameUIManager::Instance()) ui->Initialize();
}

bool GameManager::GetMap() {
    const int level = CurrentLevel();
    std::string reason;
    std::optional<LevelData> data = LevelLoader::Load(level, &reason);
    if (!data) {
        // The loader has logged the level and the reason; the attempt counter is left alone.
        onLevelLoadFailed.Raise(level, reason);
        return false;
    }
    ReadLevel(*data, LevelLoader::NextAttempt(level));
    return true;
}

void GameManager::ReadLevel(const LevelData& level, int attempt) {
    handCardCount = level.handCardCount;
    bossCardCount = level.bossCardCount;
    isUseSave = level.UsesSave();
    targetScore = level.targetScore;
    targetCombo = level.targetCombo;
    kelpMax = level.kelpMax;
    currentKelp = kelpMax;

    map = LayeredGrid<int>(level.Layers(), level.Rows(), level.Columns());
    for (int l = 0; l < map.Layers(); ++l)
        for (int r = 0; r < map.Rows(); ++r)
            for (int c = 0; c < map.Columns(); ++c) map.At(l, r, c) = level.Cell(l, r, c);

    // Adds to the field instead of setting it, so it relies on the zero ResetData leaves there.
    targetCard += level.TargetCard();
    tableCardPos = level.TableCardPos();
    tableCardAngle = level.TableCardAngle();
    blueCardCount = level.BlueCardCount();

    // Both lists stay empty when this attempt has no designed deal, and the dealing methods then
    // skip SetValue.
    fixedHandCrad.clear();
    fixedTableCrad.clear();
    if (const LevelDeal* deal = level.DealForAttempt(attempt)) {
        fixedHandCrad = deal->hand;
        fixedTableCrad = deal->table;
    }
    mapScale = level.MapScale();
}

float GameManager::FitScale(const LayeredGrid<int>& grid) {
    // The bounds start inside out, so the first occupied cell sets all four, and a maxRow still at
    // -1 afterwards means the grid is empty.
    int minRow = grid.Rows(), maxRow = -1, minCol = grid.Columns(), maxCol = -1;
    for (int l = 0; l < grid.Layers(); ++l)
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Columns(); ++c)
                if (grid.At(l, r, c) != 0) {
                    minRow = std::min(minRow, r);
                    maxRow = std::max(maxRow, r);
                    minCol = std::min(minCol, c);
                    maxCol = std::max(maxCol, c);
                }
    if (maxRow < 0) minRow = maxRow = minCol = maxCol = 0;
    // A card covers two cells each way, so the span is one more than the count of rows from first
    // to last: rows 0 to 6 span 8. An empty grid gives 2, which keeps the divisors below from
    // being zero.
    const int rowSpan = maxRow - minRow + 2;
    const int colSpan = maxCol - minCol + 2;
    // The halving is whole-number division. A row span of 6 gives 477 / (3 * 170.5), about 0.93; a
    // span of 8 takes the fixed 0.8 where the formula would give about 0.70.
    const float rowFit = rowSpan == 8 ? 0.8f : 477.0f / (static_cast<float>(rowSpan / 2) * 170.5f);
    float colFit = 0;
    // The widths listed have set scales and the rest use the formula: a span of 12 gives 630 / (6
    // * 108.9), about 0.96. With a row span of 6 the smaller result, 0.93, wins, so the board fits
    // both ways.
    switch (colSpan) {
        case 18:
            colFit = 0.69f;
            break;
        case 16:
            colFit = 0.77f;
            break;
        case 15:
            colFit = 0.8f;
            break;
        case 14:
            colFit = 0.88f;
            break;
        default:
            colFit = 630.0f / (static_cast<float>(colSpan / 2) * 108.9f);
            break;
    }
    return std::min(rowFit, colFit);
}

float GameManager::StartWait(int handCards, int tableCards) {
    // Cards start 0.05 seconds apart; the added part is the slide time of a stock card (0.8) or
    // the flight of a lower-layer table card (0.75). With 20 stock and 30 table cards the two sums
    // are 1.8 and 2.25, so the wait is 2.25.
    return std::max(0.05f * static_cast<float>(handCards) + 0.8f,
                    0.05f * static_cast<float>(tableCards) + 0.75f);
}

void GameManager::SetMap() {
    SystemPorting::EnterStage(CurrentLevel());
    // The interface stays locked through the whole deal until NotifyStartTipFinish unlocks it.
    if (GameUIManager* ui = GameUIManager::Instance()) ui->CanTouchUI(false);
    allCardList.clear();
    Card::ReadSkin();

    // Scale and place the board from the occupied part of the grid.
    int minRow = map.Rows(), maxRow = -1;
    for (int l = 0; l < map.Layers(); ++l)
        for (int r = 0; r < map.Rows(); ++r)
            for (int c = 0; c < map.Columns(); ++c)
                if (map.At(l, r, c) != 0) {
                    minRow = std::min(minRow, r);
                    maxRow = std::max(maxRow, r);
                }
    if (maxRow < 0) minRow = maxRow = 0;
    // A scale given by the level is used as it stands; only a computed one is held to
    // kMaxComputedScale. Zero means the level gives none.
    const float scale = mapScale != 0 ? mapScale : std::min(FitScale(map), kMaxComputedScale);
    transform().SetLocalScale({scale, scale, scale});
    // On a grid layout this centres the occupied rows. Ten rows with cards in rows 0 to 4 give 0 +
    // 4 + 2 - 10 = -4, which moves the board down; rows 2 to 6 give 0. Levels with listed
    // positions are not shifted.
    const float y =
        tableCardPos.empty() ? static_cast<float>(minRow + maxRow + 2 - map.Rows()) + kBoardY : kBoardY;
    transform().SetLocalPosition({0, y, 0});

    tableCardList.clear();
    // Has the same shape as map, so one layer, row and column finds both the cell code and the
    // card dealt for it.
    tableCardIsPressedList = LayeredGrid<engine::Ref<Card>>(map.Layers(), map.Rows(), map.Columns());
    // The table must be dealt before the wait is computed, because StartWait needs the number of
    // cards in tableCardList.
    DealTableCards();
    DealStock();
    usedCardList.clear();
    const float wait = StartWait(handCardCount, static_cast<int>(tableCardList.size()));
    StartSequence(SetCardPressed(wait));
    DealLeftJokers(wait);
}

void GameManager::DealTableCards() {
    const float rows = static_cast<float>(map.Rows());
    const float columns = static_cast<float>(map.Columns());
    int n = 0;
    for (int l = 0; l < map.Layers(); ++l)
        for (int r = 0; r < map.Rows(); ++r)
            for (int c = 0; c < map.Columns(); ++c) {
                const int code = map.At(l, r, c);
                if (code == 0) continue;
                ++n;
                Card* card = GetCard();
                if (!card) return;
                card->transform().SetParent(&transform(), false);

                // Counts cards dealt, not cells, in layer, row, column order. The level's
                // positions, angles and designed values are read by this index, so changing the
                // loop order would give them to other cards.
                const size_t index = static_cast<size_t>(tableCardCount);
                // A card's centre is the corner shared by its four cells: with ten columns, column
                // 4 gives 4 - 5 + 1 = 0, the middle of the board. The result is local to the
                // board, so it scales and moves with it.
                Vector3 rest{(static_cast<float>(c) - columns * 0.5f + 1) * kCellWidth,
                             (rows * 0.5f - static_cast<float>(r) - 1) * kCellHeight, 0};
                if (index < tableCardPos.size()) rest = {tableCardPos[index].x, tableCardPos[index].y, 0};
                // Depth comes from the layer even when the level lists the position, so
                // overlapping cards keep their order.
                rest.z = Depth(l);
                card->endPos = rest;
                card->endAngle = index < tableCardAngle.size() ? tableCardAngle[index] : Vector3::Zero();

                card->SetCard(code);
                card->x = l;
                card->y = r;
                card->z = c;
                // Cards past the end of the designed list keep what SetCard gave them.
                if (!fixedTableCrad.empty() && index < fixedTableCrad.size())
                    card->SetValue(fixedTableCrad[index]);

                ++tableCardCount;
                tableCardIsPressedList.At(l, r, c) = card;
                tableCardList.emplace_back(card);
                allCardList.emplace_back(card->collider());
                StartSequence(TableCardAni(card, l, r, c, static_cast<float>(n) * 0.05f));
            }
}

void GameManager::DealStock() {
    handCardList.clear();
    // From here on GetHandCardCount reports the list's size, even when it is 0, instead of -1.
    hasHandCardList = true;
    std::vector<engine::Ref<Card>> created;
    for (int i = 0; i < handCardCount; ++i) {
        Card* card = GetCard();
        if (!card) break;
        card->SetCard(MapCellCode::Hand);
        engine::Transform& t = card->transform();
        t.SetPosition(handPos);
        t.SetEulerAngles({0, 180, 0});
        // The designed list is read backwards: with 20 cards the first dealt takes entry 19 and
        // the last takes entry 0, so the list's first value ends up at the back of handCardList.
        const size_t fixedIndex = static_cast<size_t>(handCardCount - 1 - i);
        if (!fixedHandCrad.empty() && fixedIndex < fixedHandCrad.size())
            card->SetValue(fixedHandCrad[fixedIndex]);
        handCardList.emplace_back(card);
        allCardList.emplace_back(card->collider());
        // The card is already in the list, so the first one rests one step from handPos and each
        // later one a step further.
        card->endPos = handPos + Vector3{0, 0, Depth(static_cast<int>(handCardList.size()))};
        t.SetLocalScale(Vector3::One());
        t.SetPosition(card->endPos + kStockSlideFrom);
        created.emplace_back(card);
    }
    // The sequence gets its own list, so cards leaving handCardList during the slide do not upset
    // its loop.
    StartSequence(HandCardAni(std::move(created)));
}

void GameManager::DealLeftJokers(float startWait) {
    bossCardList.clear();
    auto makeJoker = [this]() -> Card* {
        Card* card = GetCard();
        if (!card) return nullptr;
        card->SetCard(5);
        // Written after SetCard so that JokerLeft is the kind the card ends up with.
        card->cardType = CardType::JokerLeft;
        engine::Transform& t = card->transform();
        t.SetLocalScale({1.1f, 1.1f, 1.1f});
        t.SetEulerAngles(Vector3::Zero());
        t.SetPosition(bossPos);
        bossCardList.emplace_back(card);
        allCardList.emplace_back(card->collider());
        return card;
    };
    for (int i = 0; i < bossCardCount; ++i) {
        Card* card = makeJoker();
        if (!card) break;
        // makeJoker has already listed the card, so the stack depth starts at one step and no two
        // jokers share a z.
        card->transform().Translate({0, 0, Depth(static_cast<int>(bossCardList.size()))});
        card->endPos = card->transform().position();
    }
    // Shown before the saucer's joker is added; UFOCardAni raises the count when that one arrives.
    if (GameUIManager* ui = GameUIManager::Instance())
        ui->ShowBossCardCount(static_cast<int>(bossCardList.size()));

    if (CurrentLevel() > 9 && engine::Preferences::Store().GetInt(kUfoKey, 0) == 1) {
        bossCardCount = 1;
        if (Card* card = makeJoker()) {
            card->endPos = bossPos + Vector3{0, 0, Depth(static_cast<int>(bossCardList.size()))};
            // At zero size the joker is listed but cannot be seen until the saucer brings it.
            card->transform().SetLocalScale(Vector3::Zero());
            StartSequence(UFOCardAni(card, startWait + 1));
        }
    }
}

engine::Sequence GameManager::SetCardPressed(float time) {
    // Each wait below can outlast the level, so the serial is checked again after every one of
    // them.
    const int serial = levelSerial_;
    co_await engine::seconds(time);
    if (serial != levelSerial_) co_return;
    if (isUseSave) {
        GameUIManager* ui = GameUIManager::Instance();
        if (UI_SaveArea* slot = ui ? ui->saveArea.Get() : nullptr) slot->PlayAni();
    }
    // Runs only once the whole table is dealt.
    for (engine::Ref<Card>& card : tableCardList)
        if (card) card->SetSelfPressed(0);
    co_await engine::seconds(0.2);
    if (serial != levelSerial_) co_return;
    // The start tip is held back until the level tools have finished their work.
    co_await UseLevelTools();
    if (serial != levelSerial_) co_return;
    if (CurrentLevel() == 4) ShowScaleTip(true);
    // Taps on cards are still off here; they come on when NotifyStartTipFinish is called.
    onShowStartTip.Raise(targetCard);
}

void GameManager::NotifyStartTipFinish() {
    // The first stock card is drawn while taps are still off, so the player cannot act before it.
    PickHandCard();
    canTouch = true;
    if (GameUIManager* ui = GameUIManager::Instance()) ui->CanTouchUI(true);
    // The booster unlock check comes last: its panel switches board taps off until it closes, which
    // the taps switched on above would otherwise undo.
    UI_ToolInPlay::UnLockTool();
}

int GameManager::GetHandCardCount() const {
    // -1 means no stock has been dealt yet, which callers can tell from 0, an empty stock.
    return hasHandCardList ? static_cast<int>(handCardList.size()) : -1;
}

void GameManager::ResetData() {
    ++levelSerial_;
    // The ends of a level give their cards back before the switch; any card still listed goes back
    // now, so no card of this level stays on the board. Cards already in the pool are left as they are.
    RecycleAllCard();

    // The next deal counts on these zeros: tableCardCount is the index into the level's lists and
    // targetCard is added to, so values left over would shift or inflate the new level's.
    handCardCount = bossCardCount = tableCardCount = targetScore = targetCombo = targetCard = 0;
    isUseSave = false;
    kelpMax = 0;
    map.Clear();
    tableCardIsPressedList.Clear();
    fixedHandCrad.clear();
    fixedTableCrad.clear();
    tableCardPos.clear();
    tableCardAngle.clear();

    tableCardList.clear();
    handCardList.clear();
    bossCardList.clear();
    usedCardList.clear();
    allCardList.clear();

    canTouch = false;
    isGameOver = false;
    currentValue = kValueBeforeFirstDraw;
    currentStarCount = currentScore = currentTargetCombo = currentTargetCard = currentBlueCard = 0;
    currentCombo = currentKelp = 0;
    isFirstPick = true;
    canSeeNext = false;
    // A level left with the Hammer armed must not start the next one armed.
    isUseTool2 = false;
    tool2CardList.clear();
    savedCard = nullptr;
    // The undo lists describe moves of cards that have just gone back to the pool, so none may
    // survive into the next level.
    ClearUnDo();
    isTiping = false;
    currentTipStep = 0;
    if (GameUIManager* ui = GameUIManager::Instance()) ui->ResetData();
    if (TipManager* tips = TipManager::instance.Get()) tips->ResetData();
    DataManager::isEndGame = false;
    canSave = true;
    canPick = true;
}

void GameManager::ClearUnDo() {
    unDoEventList.clear();
    unDoCurrentValue.clear();
    unDoCurrentCombo.clear();
    unDoTargetCombo.clear();
    unDoCurrentLeaf.clear();
    if (UI_UnDoButton* button = UI_UnDoButton::Instance()) button->CloseUnDo();
}

// ---- Pools ----

Card* GameManager::GetCard() {
    EnsureTemplates();
    // Can give null, which the dealing loops take as the signal to stop.
    return cardPool.Take(scene(), cardPrefab.Get());
}

void GameManager::RecycleCard(Card* card) {
    cardPool.Return(card);
}

void GameManager::RecycleCard(Card* card, float delay) {
    if (!card) return;
    // Owned by the loop, not the board: a board switched off before the wait ends still gets its card.
    loop().StartSequence(RecycleCardLater(this, card, card->poolSerial, delay));
}

// Takes references by value because the loop may run it after the board or the card is gone. The
// serial was read when the delay began, so a card returned and dealt again meanwhile is not pulled
// out of its new use.
engine::Sequence GameManager::RecycleCardLater(engine::Ref<GameManager> self, engine::Ref<Card> card,
                                               unsigned serial, float delay) {
    co_await engine::seconds(delay);
    if (self && card) self->cardPool.ReturnIfStillIn(card.Get(), serial);
}

void GameManager::RecycleAllCard() {
    // These two lists keep their entries here, and ResetData empties them afterwards; the stock
    // and used cards are taken off their lists one by one as they go back.
    for (engine::Ref<Card>& card : tableCardList) RecycleCard(card.Get());
    for (engine::Ref<Card>& card : bossCardList) RecycleCard(card.Get());
    while (!handCardList.empty()) {
        engine::Ref<Card> card = handCardList.back();
        handCardList.pop_back();
        RecycleCard(card.Get());
    }
    while (!usedCardList.empty()) {
        engine::Ref<Card> card = usedCardList.back();
        usedCardList.pop_back();
        RecycleCard(card.Get());
    }
    if (savedCard) RecycleCard(savedCard.Get());
}

void GameManager::ShowDust(Vector3 pos) {
    EnsureTemplates();
    engine::GameObject* dust = dustPool.Take(scene(), dustPrefab.Get());
    if (!dust) return;
    // Placed before it is switched on, because the burst plays on activation and would otherwise
    // appear at the puff's last position.
    dust->transform().SetPosition(pos);
    dust->SetActive(true);
    loop().StartSequence(RecycleDust(this, dust));
}

engine::Sequence GameManager::RecycleDust(engine::Ref<GameManager> self,
                                          engine::Ref<engine::GameObject> dust) {
    co_await engine::seconds(1);
    // The puff itself may have been destroyed during the second's wait. If only the board is gone
    // there is no pool to return it to, so it is just switched off.
    if (!dust) co_return;
    if (self)
        self->dustPool.Return(dust.Get());
    else
        dust->SetActive(false);
}

// ---- Deal animations ----

engine::Sequence GameManager::TableCardAni(Card* tempCard, int k, int i, int j, float delay) {
    engine::Ref<Card> card = tempCard;
    if (!card) co_return;
    // Remembered so that the last step can tell whether the card is still in the same use after
    // the wait.
    const unsigned serial = card->poolSerial;
    const bool topLayer = k == map.Layers() - 1;
    const float flight = topLayer ? 1.0f : 0.75f;
    const float punchTime = 1.0f;
    const Vector3 origin = startPos ? startPos->transform().position() : handPos;
    const Vector3 rest = card->endPos;

    engine::Transform& t = card->transform();
    std::vector<Vector3> path;
    Vector3 punch;
    if (topLayer) {
        t.SetLocalScale({2, 2, 2});
        t.SetPosition(origin + Vector3{0, -10, Depth(k)});
        t.SetLocalEulerAngles({0, 180, -90});
        // A top-layer card flies in two joined curves, first to a point 3 right of and 3 above its
        // place, then down onto it. Lower layers take a single curve.
        const Vector3 turn = rest + Vector3{3, 3, 0};
        // The start was set in world space but is read back as a local position, because LocalPath
        // and the resting place are both local to the board.
        path = MyTool::GetCurve(t.localPosition(), turn, 0.5f, 10, true);
        const std::vector<Vector3> second = MyTool::GetCurve(turn, rest, 0.5f, 10, true);
        path.insert(path.end(), second.begin(), second.end());
        punch = {0, 0, 15};
    } else {
        t.SetLocalScale({1.5f, 1.5f, 1.5f});
        t.SetPosition(origin + Vector3{0, 0, Depth(k)});
        t.SetLocalEulerAngles({0, 180, 150});
        path = MyTool::GetCurve(t.localPosition(), rest, 0.5f, 10, false);
        punch = {0, 0, -15};
    }

    engine::Tweens::Scale(t, 1, flight).SetDelay(delay);
    engine::Tweens::LocalPath(t, std::move(path), flight).SetDelay(delay);
    // Starts 0.2 seconds late and is 0.2 shorter, so it ends with the flight: on a lower layer 0.2
    // + 0.55 = 0.75.
    engine::Tweens::LocalRotate(t, {card->endAngle.x, 180, card->endAngle.z}, flight - 0.2f)
        .SetDelay(delay + 0.2f);
    // The tweens are chained by their delays alone: the punch begins on landing and the final turn
    // when the punch ends. A lower-layer card with a delay of 0.05 lands at 0.8 and turns at 1.8.
    // A change to one duration must be carried into the later delays.
    engine::Tweens::PunchRotation(t, punch, punchTime, 6, 1).SetDelay(delay + flight);
    const bool faceUp = map.Contains(k, i, j) && !MapCellCode::IsBack(map.At(k, i, j));
    engine::Tweens::LocalRotate(t, faceUp ? Vector3{0, -180, 0} : Vector3::Zero(), 0.3f,
                                engine::RotateMode::FastBeyond360)
        .SetDelay(delay + flight + punchTime);

    // Raised while in flight and lowered on landing, unless the card has since been recycled.
    card->SetOrder(1);
    co_await engine::seconds(delay + flight);
    if (card && card->poolSerial == serial) card->SetOrder(-1);
}

engine::Sequence GameManager::HandCardAni(std::vector<engine::Ref<Card>> cardList) {
    const int serial = levelSerial_;
    if (GameUIManager* ui = GameUIManager::Instance()) ui->ShowHandCardCount(0);
    for (size_t i = 0; i < cardList.size(); ++i) {
        // Checked at the top of each turn, which covers the wait at the end of the turn before.
        if (serial != levelSerial_) co_return;
        if (Card* card = cardList[i].Get()) {
            engine::Transform& t = card->transform();
            engine::Tweens::Path(t, MyTool::GetCurve(t.position(), card->endPos, 0.2f, 10, true), 0.8f)
                .SetEase(engine::Ease::InOutSine)
                .OnComplete([] { Play(SoundName::CardAniDone); });
            engine::Tweens::Scale(t, 1.1f, 0.8f);
        }
        // The counter climbs as each slide starts, not when it ends, and moves on even if a card
        // has gone.
        if (GameUIManager* ui = GameUIManager::Instance()) ui->ShowHandCardCount(static_cast<int>(i) + 1);
        // StartWait counts on this same spacing of 0.05 seconds per stock card.
        co_await engine::seconds(0.05);
    }
}

engine::Sequence GameManager::UFOCardAni(Card* cardList, float delay) {
    engine::Ref<Card> card = cardList;
    const int serial = levelSerial_;
    // Looked up anew at each use, because the saucer may disappear during a wait.
    auto rectOf = [this]() -> engine::RectTransform* {
        engine::SkeletonAnimation* ufo = UFO.Get();
        return ufo ? ufo->GetComponent<engine::RectTransform>() : nullptr;
    };
    // The joker must still exist and the level must be the same; tested after each wait that leads
    // to a further step with the card.
    auto stillOn = [this, serial, &card] { return card && serial == levelSerial_; };
    if (engine::RectTransform* rect = rectOf()) rect->SetAnchoredPosition(kUfoAway);

    // The delay passed in is the deal's wait plus 1. With 20 stock cards and a deal wait of 2.25,
    // the saucer enters at 3.25 + 0.5 + 1 = 4.75 seconds.
    co_await engine::seconds(delay + 0.5 + 0.05 * handCardCount);
    if (!stillOn()) co_return;
    if (engine::SkeletonAnimation* ufo = UFO.Get()) {
        ufo->gameObject()->SetActive(true);
        if (engine::RectTransform* rect = rectOf()) engine::Tweens::Anchor(*rect, {0, 0}, 0.5f);
        ufo->SetAnimation(0, "standby_no_light", true);
    }
    // As long as the saucer's flight in, so the light opens only when it has arrived.
    co_await engine::seconds(0.5);
    if (!stillOn()) co_return;
    if (engine::SkeletonAnimation* ufo = UFO.Get()) {
        ufo->SetAnimation(0, "open_light", false);
        ufo->AddAnimation(0, "standby_light", true, 0);
    }
    co_await engine::seconds(0.3);
    if (!stillOn()) co_return;

    Play(SoundName::UFOBonus);
    if (GameUIManager* ui = GameUIManager::Instance()) ui->ShowBossCardCount(0);
    engine::Transform& t = card->transform();
    // Without a saucer in the scene the joker drops in from above its place.
    const Vector3 from =
        UFO ? UFO->transform().position() + Vector3{1, 0, 0} : card->endPos + Vector3{0, 6, 0};
    // The move starts from wherever the card is, so the card must be put at the saucer before the
    // tween is made.
    t.SetPosition(from);
    engine::Tweens::Move(t, card->endPos, 0.5f);
    t.SetLocalScale(Vector3::Zero());
    engine::Tweens::Scale(t, 1.1f, 0.5f).SetEase(engine::Ease::OutQuad);
    if (GameUIManager* ui = GameUIManager::Instance()) ui->ShowBossCardCount(1);
    co_await engine::seconds(0.2);
    if (!stillOn()) co_return;
    // Settles on the real number of jokers, the new one included.
    if (GameUIManager* ui = GameUIManager::Instance())
        ui->ShowBossCardCount(static_cast<int>(bossCardList.size()));
    co_await engine::seconds(0.5);
    if (!stillOn()) co_return;
    if (engine::SkeletonAnimation* ufo = UFO.Get()) {
        ufo->SetAnimation(0, "close_light", false);
        ufo->AddAnimation(0, "standby_no_light", true, 0);
    }
    co_await engine::seconds(0.5);
    if (!stillOn()) co_return;
    if (engine::RectTransform* rect = rectOf()) engine::Tweens::Anchor(*rect, kUfoAway, 0.5f);
    co_await engine::seconds(0.5);
    // The serial is not tested after this last wait, so the saucer is switched off even if the
    // level ended during it.
    if (engine::SkeletonAnimation* ufo = UFO.Get()) ufo->gameObject()->SetActive(false);
}

// ---- Frame input ----

void GameManager::Update() {
    // Seconds since the last reset of the idle clock, held at 0 once the game is over; past
    // kSleepAfter the mascot falls asleep.
    actionTime = isGameOver ? 0 : actionTime + loop().deltaTime();
    OnTouchCard();
    MapScale();
    if (isUseTool2) {
        StartSequence(OnTool2Touch());
    }
    if (SceneMngr::currentScene == CurrentScene::Game && actionTime > kSleepAfter && !isGameOver) {
        Avatar* mascot = Avatar::Instance();
        if (mascot && !mascot->isSleeping) mascot->DoSleep(true);
    }
}

void GameManager::OnTouchCard() {
    // Nothing happens while the undo tip's panel shows.
    if (TipManager* tips = TipManager::instance.Get(); tips && tips->objUndo && tips->objUndo->activeSelf())
        return;
    // While isUseTool2 is set, Update starts OnTool2Touch every frame, so a tap must not also play
    // a card here.
    if (isUseTool2 || isGameOver || !canTouch) return;
    engine::Input& input = loop().input();
    if (!input.GetMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(scene(), camera->ScreenPointToRay(input.mousePosition()), &hit)) return;
    hitInfo = hit;
    Card* card = hit.object ? hit.object->GetComponent<Card>() : nullptr;
    // A used card is not played; the tap goes on to the name test below.
    if (card && !card->isUsed) {
        TouchCard(card);
        return;
    }
    // The save slot is known only by its object's name, so renaming that object would stop its
    // taps.
    if (hit.object && hit.object->name() == "ImageSaveFrame") {
        // The slot's widget shows its purchase mark until the slot is bought for this level.
        GameUIManager* ui = GameUIManager::Instance();
        UI_SaveArea* slot = ui ? ui->saveArea.Get() : nullptr;
        if (slot && slot->addMark && slot->addMark->activeSelf()) {
            if (PanelManager* panels = PanelManager::instance.Get()) panels->EnterPanel(PanelType::SaveArea);
        } else {
            SaveCard();
        }
    }
}

void GameManager::MapScale() {
    if (CurrentLevel() < 4) return;
    const engine::Input& input = loop().input();
    const int touches = input.touchCount();
    engine::Transform& board = transform();

    // The first frame with two touches stores the finger distance and the board's scale, and later
    // frames work from those stored values, so rounding does not build up. A third finger does not
    // end a pinch, but it cannot start one.
    if (canScale) {
        if (isScale) {
            if (touches < 2) {
                isScale = false;
            } else {
                const float distance = (input.GetTouch(0).position - input.GetTouch(1).position).Magnitude();
                float change = (distance - touchDistanceStart) * kPinchPerPixel;
                // The change is cut, not the result: were the top 1.5 and the starting scale 1.4,
                // a change of 0.3 would become 0.1.
                if (mapScaleX + change > kMaxPinchScale)
                    change = kMaxPinchScale - mapScaleX;
                else if (mapScaleX + change < kMinPinchScale)
                    change = kMinPinchScale - mapScaleX;
                const float scale = mapScaleX + change;
                board.SetLocalScale({scale, scale, scale});
            }
        } else if (touches == 2) {
            touchDistanceStart = (input.GetTouch(0).position - input.GetTouch(1).position).Magnitude();
            isScale = true;
            mapScaleX = board.localScale().x;
        }
    }

    if (canMove) {
        if (isMove) {
            if (touches == 1) {
                float change = (input.GetTouch(0).position.x - moveStartX) * kDragPerPixel;
                // Small movements leave the board where it is, so a tap does not nudge it. Beyond
                // the zone the full change counts, including the part inside it.
                if (std::fabs(change) > kDragDeadZone) {
                    // Keeps the board's x between minus and plus kDragLimit, whatever x the drag
                    // began from.
                    if (mapMoveX + change > kDragLimit)
                        change = kDragLimit - mapMoveX;
                    else if (mapMoveX + change < -kDragLimit)
                        change = -kDragLimit - mapMoveX;
                    const Vector3 at = board.position();
                    board.SetPosition({mapMoveX + change, at.y, at.z});
                }
            } else {
                // A second finger ends the drag; when one finger is left, a new drag starts from
                // the board's position at that moment.
                isMove = false;
            }
        } else if (touches == 1) {
            moveStartX = input.GetTouch(0).position.x;
            isMove = true;
            mapMoveX = board.position().x;
        }
    }
}

void GameManager::ShowScaleTip(bool show) {
    // Locks only dragging; pinching still works while the tip shows.
    canMove = !show;
}
