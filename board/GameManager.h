#pragma once
// The controller of the level in play: the layered grid, the four piles, the goals and their progress,
// the touch switches; it builds and deals a level from its level file, runs the start of the level up
// to its first playable moment, reads the board's input each frame and clears the state between levels.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "board/Card.h"
#include "board/CardPool.h"
#include "board/DustPool.h"
#include "board/LayeredGrid.h"
#include "engine/camera/RaycastHit.h"
#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class BoxCollider;
class SkeletonAnimation;
}  // namespace engine
class LevelData;

class GameManager : public engine::Component {
public:
    // ---- Fixed numbers of the board ----
    static constexpr int kValueBeforeFirstDraw = -100;
    static constexpr float kMaxComputedScale = 1.2f;
    // A cell of the grid is this wide and high in board units.
    static constexpr float kCellWidth = 1.5f;
    static constexpr float kCellHeight = 2.1f;
    static constexpr float kBoardY = 2.7f;
    // The mascot falls asleep after this long without a card tap.
    static constexpr float kSleepAfter = 20;
    // Pinch and drag of the board.
    static constexpr float kMinPinchScale = 0.6f;
    static constexpr float kMaxPinchScale = 1.2f;
    static constexpr float kPinchPerPixel = 0.002f;
    static constexpr float kDragPerPixel = 0.005f;
    static constexpr float kDragDeadZone = 0.5f;
    static constexpr float kDragLimit = 3;
    // The saved flag of the level flow that sends the saucer with one more left joker.
    static constexpr const char* kUfoKey = "UFO";
    // The saucer's skeleton data and its clips.
    static constexpr const char* kUfoSkeletonName = "UFO";
    // Registers the saucer's clips (names and lengths) with the skeletal animation; the scene set-up
    // calls it once before it builds the saucer.
    static void RegisterSkeletonData();

    // ---- Static state ----
    static inline engine::Ref<GameManager> instance;
    // The level's rank rotation, 0 to 9, added to every designed rank.
    static inline int cardValueAdd = 0;
    // Seconds since the last tap on a card.
    static inline float actionTime = 0;
    // The kelp limit of the level.
    static inline int kelpMax = 0;
    // Cell codes of the layered grid; during play a taken card clears its cell.
    static inline LayeredGrid<int> map;
    // The table card dealt into each cell, same shape as map.
    static inline LayeredGrid<engine::Ref<Card>> tableCardIsPressedList;

    // Raised by the start sequence where the goal banner is shown, with the gold-card goal. The banner
    // (StartTip) shows itself on it, and its end calls NotifyStartTipFinish.
    static inline engine::Event<int> onShowStartTip;
    // Raised when the current level's file cannot be used: the level number and why. The level is not
    // built, nothing saved has been touched, and the board goes back to the level screen.
    static inline engine::Event<int, std::string> onLevelLoadFailed;

    // ---- The level (from the level file) ----
    int handCardCount = 0;
    int bossCardCount = 0;
    // Table cards created so far by the build: the index into the free positions, rotations and designed
    // table values.
    int tableCardCount = 0;
    bool isUseSave = false;
    int targetScore = 0;
    int targetCombo = 0;
    int targetCard = 0;
    // Designed stock values of this attempt, first drawn first; empty for a random deal.
    std::vector<int> fixedHandCrad;
    // Designed table values of this attempt, in table-card creation order.
    std::vector<int> fixedTableCrad;
    // Free positions and rotations of the table cards; empty for grid positions and no rotation.
    std::vector<engine::Vector3> tableCardPos;
    std::vector<engine::Vector3> tableCardAngle;
    int blueCardCount = 0;

    // ---- Piles ----
    engine::Vector3 handPos{-0.25f, -11.22f, 0};
    engine::Vector3 usedPos{3.5f, -10.26f, 0};
    engine::Vector3 bossPos{-3.99f, -10.26f, 0};
    engine::Vector3 savePos{7.911f, -10.26f, 0};
    // Table cards still on the board, in creation order.
    std::vector<engine::Ref<Card>> tableCardList;
    // The stock: the back is the top, drawn next.
    std::vector<engine::Ref<Card>> handCardList;
    // The left joker pile: the back is the top.
    std::vector<engine::Ref<Card>> bossCardList;
    // The waste: the back is the open card.
    std::vector<engine::Ref<Card>> usedCardList;
    // Tap colliders of every card dealt in this level (table, stock, left pile).
    std::vector<engine::Ref<engine::BoxCollider>> allCardList;

    // ---- Set in the scene ----
    // Origin of the table cards' deal flights.
    engine::Ref<engine::GameObject> startPos;
    // The board scale from the level file; 0 means computed from the layout.
    float mapScale = 0;
    // The flying saucer on the display that brings an extra left joker.
    engine::Ref<engine::SkeletonAnimation> UFO;
    // The card template the pool copies; built in code when the scene leaves it unset.
    engine::Ref<engine::GameObject> cardPrefab;
    CardPool cardPool;

    // ---- Play state ----
    // The last card-collider hit of a tap.
    engine::RaycastHit hitInfo;
    bool canTouch = false;
    bool isGameOver = false;
    // The rank the next table card must fit: the open card's, 100 after a joker, -100 before the first draw.
    int currentValue = kValueBeforeFirstDraw;
    int currentCombo = 0;
    int currentKelp = 0;
    int currentScore = 0;
    int currentTargetCombo = 0;
    int currentTargetCard = 0;
    int currentBlueCard = 0;
    int currentStarCount = 0;
    // The save slot widget is reached through the display hub: GameUIManager::saveArea.
    bool isFirstPick = true;
    bool canSeeNext = false;
    bool canPick = true;
    engine::Ref<engine::GameObject> collectGoldCardEffect;
    float jumpParam = 2.5f;
    engine::Ref<Card> savedCard;
    bool canSave = true;
    engine::Ref<engine::GameObject> eventSystem;
    engine::Ref<engine::GameObject> passFirework;
    engine::Ref<engine::GameObject> passTipMask;
    engine::Ref<engine::GameObject> passTip;

    // ---- Undo record ----
    std::vector<std::function<void()>> unDoEventList;
    std::vector<int> unDoCurrentValue;
    std::vector<int> unDoCurrentCombo;
    std::vector<int> unDoTargetCombo;
    std::vector<int> unDoCurrentLeaf;

    // ---- The armed Hammer ----
    bool isUseTool2 = false;
    engine::RaycastHit tool2HitInfo;
    std::vector<engine::Ref<Card>> tool2CardList;

    engine::Ref<engine::GameObject> cardBonusAniPrefab;
    engine::Ref<engine::GameObject> fireworkPrefab;
    engine::Ref<engine::GameObject> fireworkBombPrefab;

    // ---- Pinch and drag ----
    bool isScale = false;
    bool canScale = false;
    bool isMove = false;
    bool canMove = false;
    float touchDistanceStart = 0;
    float mapScaleX = 0;
    float moveStartX = 0;
    float mapMoveX = 0;

    // ---- Stage tutorials ----
    int currentTipStep = 0;
    bool isTiping = false;
    // Steps of the tutorials of levels 1, 2, 10, 17 and 34.
    std::array<int, 34> tipStep{6, 3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 4,
                                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    // The tutorial start (GameManagerTutorial.cpp), started by the first stock draw of a play: the
    // level's first step, then the one-off blue-card and streak-bar tips.
    engine::Sequence InitializeTip();
    // Starts the step currentTipStep of the tutorial of level `stage`; tipIndex is not read.
    void ShowStageTip(int stage, int tipIndex = 0);
    // One step each: lock every card, wait, lift the cards the player is to use next; past the level's
    // step count the board is handed back.
    engine::Sequence Stage_1_Tip(int tipIndex);
    engine::Sequence Stage_2_Tip(int tipIndex);
    engine::Sequence Stage_10_Tip(int tipIndex);
    engine::Sequence Stage_17_Tip(int tipIndex);
    engine::Sequence Stage_34_Tip(int tipIndex);

    // The dust puff template, built in code when the scene leaves it unset, and its pool.
    engine::Ref<engine::GameObject> dustPrefab;
    DustPool dustPool;

    // ---- Level start ----
    // Starts the current level: picks the rank rotation and starts the build sequence.
    void Initialize();
    // Clears the level state between levels.
    void ResetData();
    // The goal banner has ended: the level becomes playable.
    void NotifyStartTipFinish();
    // Cards in the stock, or -1 before the first build.
    int GetHandCardCount() const;
    // Reads the current level's file into the fields above. False (logged, and onLevelLoadFailed raised)
    // when the file cannot be used; then nothing is changed and nothing saved is touched.
    bool GetMap();
    // Builds the board from the fields GetMap filled and starts every deal animation.
    void SetMap();
    engine::Sequence InitializeMap();
    // Waits for the deal, computes the covering and ends at the goal banner.
    engine::Sequence SetCardPressed(float time);
    // The wait of the start sequence: long enough for the stock and the table cards to land.
    static float StartWait(int handCards, int tableCards);
    // The board scale that fits the occupied part of a grid (before the 1.2 cap).
    static float FitScale(const LayeredGrid<int>& grid);

    // ---- Card and dust pools ----
    Card* GetCard();
    void RecycleCard(Card* card);
    // Returns the card to the pool after the delay, unless it has been returned and dealt again since.
    void RecycleCard(Card* card, float delay);
    // Every card of the level back to the pool at once; the lists keep their entries.
    void RecycleAllCard();
    // A dust puff at pos for 1 s.
    void ShowDust(engine::Vector3 pos);

    // ---- Deal animations ----
    engine::Sequence TableCardAni(Card* tempCard, int k, int i, int j, float delay);
    engine::Sequence HandCardAni(std::vector<engine::Ref<Card>> cardList);
    engine::Sequence UFOCardAni(Card* cardList, float delay);

    // ---- Frame input ----
    // Reads a tap begun this frame on a card.
    void OnTouchCard();
    // Pinch and sideways drag of the board.
    void MapScale();
    void ShowScaleTip(bool show);

    // ==== The rules of play: moves, blockers, undo, save slot, end of a move ====
    // (GameManagerMoves.cpp, GameManagerBlockers.cpp, GameManagerUndo.cpp, GameManagerSaveSlot.cpp,
    // GameManagerEndOfMove.cpp)

    // A left joker draws this many orders higher while it flies onto the waste.
    static constexpr int kJokerOrderLift = 5;
    // Raised by a leaf pick, with the leaf card's position, as the pick starts LeafBonus(pos) there.
    static inline engine::Event<engine::Vector3> onLeafBonus;

    // ---- Move rules ----
    // Whether a card of `value` may go onto an open card of `openValue`: one rank up or down, King and
    // Ace neighbours, a joker (100) on either side. Before the first draw (-100) only a joker fits.
    static bool IsMatch(int value, int openValue);
    // Points of a table pick: `combo` is the streak after the pick, `goldBefore` the gold cards collected
    // before this one, `blueCollected` whether a blue card has been collected (this one included).
    static int PickPoints(bool isGold, int combo, int goldBefore, bool blueCollected);
    // The move of a tap on a card that has not left the table or stock: a covered card is refused;
    // otherwise its tweens end, it is dispatched by its kind and the end-of-move test runs.
    void TouchCard(Card* card);
    // The player's stock draw.
    void PickHandCard();
    // The stock draw of the bandage and the save slot: the streak becomes `combo`, and `unDo` runs when
    // the drawn card is back on the stock.
    void PickHandCard(std::function<void()> unDo, int combo);
    // Ordinary table pick.
    void PickNormal(Card* cardTemp);
    // Table pick of a card whose blocker acts on the pick (`pickEvent`) and on its undo (`unDoEvent`).
    // `delayTime` is not read.
    void PickNormal(Card* cardTemp, std::function<void()> pickEvent, std::function<void()> unDoEvent,
                    float delayTime);
    void SetCombo(int index, bool canBonus);
    void SetComboTarget(int index);
    // Ends the stock-draw lock; run as the delayed call "SetCanPick".
    void SetCanPick();

    // ---- Blockers ----
    void PickJokerLeft(Card* cardTemp);
    void PickBandage(Card* cardTemp);
    void PickKey(Card* cardTemp);
    void PickLock(Card* cardTemp);
    void PickMoss(Card* cardTemp);
    void PickVine(Card* cardTemp);
    void PickUpDown(Card* cardTemp);
    void PickChain(Card* cardTemp);
    void PickKelp(Card* cardTemp);
    void PickMossUpDown(Card* cardTemp);
    void PickLeaf(Card* cardTemp);
    void PickVineUpDown(Card* cardTemp);
    // One rank step of every up/down card on the table, and its reverse for an undone draw.
    void SetUpDown();
    void UnDoSetUpDown();
    // Chain counters from the streak: max(0, 4 - currentCombo).
    void SetChain();
    // Kelp counter + index, kept within 0..kelpMax, shown on every kelp card.
    void SetKelp(int index);
    // Shows currentKelp on every kelp card (after an undo restored it).
    void UoDoSetKelp();

    // ---- Undo ----
    // Takes the last recorded move back; false (nothing changes) when there is none.
    bool UnDo();
    void UnDoComboTarget(int index);
    // Empties the undo record.
    void ClearUnDo();

    // ---- Save slot ----
    // Parks the open card in the empty slot and draws, or returns the parked card to the waste.
    void SaveCard();

    // ---- End of a move ----
    // The decision after a move: win, immediate loss, continue offer or play on.
    void OnPickComplete();
    // The playable table cards in table order; isFail becomes false when there is one.
    std::vector<Card*> HaveCardToPick(bool& isFail);
    // The answer to a refused tap: sound, mascot pose and a sideways shake of the card.
    void CantPickCard(Card* cardTemp);
    // The hint of a stock draw made while a table card fits: the playable cards hop.
    void MissTip();
    // Adds value to the timed quest's count when the card fits the quest.
    void ChangeTaskCount(Card* cardTemp, int value);

    // ---- End of the level (GameManagerEnd.cpp); each is started on the board controller ----
    // The win: clearing points, one more open level, the level-complete screen.
    engine::Sequence Pass();
    // The loss: the level-failed screen, then the board is emptied behind it.
    engine::Sequence Fail();
    // No card can be played yet the level can be saved: the continue offer.
    engine::Sequence AddMove();
    // Steps of the win: the table cards, then the left joker pile beside the stock.
    engine::Sequence OnPass();
    engine::Sequence CollectBossOnEnd();
    engine::Sequence CollectHandOnEnd();
    engine::Sequence ShowPassFirework();
    void PlayFireworkSound(int k);
    // The pass banner with its dimming mask, for scene bindings; none of the ends above starts it.
    engine::Sequence ShowPassTip();
    // Adds clearing points to the score and shows it.
    void AddEndScore(int points);
    // Switches the scene's input object and the UI taps on or off around the win.
    void SetEndInput(bool on);
    // Input is off from the start of the win to just before the level-complete screen.
    bool isPassInputOff = false;
    // The left joker pile is being cleared for points.
    bool isCollectingBoss = false;

    // ---- Booster effects shared with other features (GameManagerTools.cpp) ----
    // Adds cardCount new cards on top of the stock, the last fixedCard of them one rank below the
    // table cards at their positions; jokerCount is always 0.
    engine::Sequence UseTool3(int cardCount, int jokerCount, int fixedCard);

    // ---- Boosters on the board (GameManagerBoosters.cpp, GameManagerHammer.cpp) ----
    // The booster bar's use of booster index 0..6 (BoosterType order) once it has charged it: closes
    // the continue offer for Joker, Hammer and Fireworks, counts the use for the daily tasks, starts the
    // effect and clears the undo record. Tests nothing; any other index only clears the undo record.
    void UseTool(int index);
    // Joker (0): a joker flies from the bar onto the waste; anything matches next.
    engine::Sequence UseTool1();
    // Hammer (1): arms the board so the next tap on an uncovered table card strikes it.
    void UseTool2();
    // One frame's reading of the armed Hammer's tap; started by the frame loop while isUseTool2 is set.
    engine::Sequence OnTool2Touch();
    // AllFaceUp (3): every face-down table card turns up. Also a pre-level booster.
    engine::Sequence UseTool4();
    // ForeseeACard (4): the top stock card shows face up for the rest of the level. Also pre-level.
    engine::Sequence UseTool5();
    // RemoveBarrier (5): every blocker on the table goes; every table card becomes Normal. Also pre-level.
    engine::Sequence UseTool6();
    // Fireworks (6): the last five table cards in table order are collected, then the move ends.
    engine::Sequence UseTool7();
    // Takes cardTemp to the waste outside the match rule (its blocker goes at once) and counts it like
    // a pick; fireworkAni adds the rocket. Tests nothing and does not end the move.
    engine::Sequence CollectCard(Card* cardTemp, bool fireworkAni);
    // The level start's pre-level boosters chosen in the level-start panel, each waited for, in the
    // order AllFaceUp, ForeseeACard, RemoveBarrier; their counts were spent by the panel.
    engine::Sequence UseLevelTools();

    // ---- Bonus cards (GameManagerBonus.cpp); each switches the input off while it animates ----
    // Started by the player's draw of a red or blue bonus card (already the open card): it flies away and
    // the uncovered table cards of its colours (red: 0 and 1, blue: 2 and more) are collected.
    engine::Sequence RedBonus();
    engine::Sequence BlueBonus();
    // The drawn candy bonus card flies away and three new cards come onto the stock.
    engine::Sequence CandyBonus();
    // Five new stock cards of random rank jump onto the stock from pos, where a leaf card was taken.
    engine::Sequence LeafBonus(engine::Vector3 pos);
    // The card-bonus meter's reward: one new stock card whose value is drawn after all the others.
    engine::Sequence AddBonusCard(engine::Vector3 pos);
    // The joker bought beside the empty left joker pile flies from the buy button onto the waste; it
    // is started on that widget.
    engine::Sequence AddJokerFromLeft();
    // Red, blue and candy sequences between their card's draw and their own end-of-move decision: the
    // cards they collect or add are still to come, so an empty stock then ends nothing yet.
    int bonusCardsRunning = 0;

    // ---- Streak bar rewards (GameManagerStreak.cpp); started on the streak bar, input off meanwhile ----
    // cardCount new stock cards fly from starPos onto the stock; up to fixedCard of them fit the last
    // table cards. The undo record is cleared; nothing happens once the level is over.
    engine::Sequence DoBonusCards(int cardCount, int fixedCard, engine::Vector3 starPos);
    // cardCount jokers fly from starPos onto the stock, drawn like stock cards.
    engine::Sequence DoBonusJoker(int cardCount, engine::Vector3 starPos);

    // Counts the builds and resets, so the sequences of a level that has been reset stop acting.
    int levelSerial() const { return levelSerial_; }

    void Awake() override;
    void Update() override;

private:
    static engine::Sequence RecycleCardLater(engine::Ref<GameManager> self, engine::Ref<Card> card,
                                             unsigned serial, float delay);
    static engine::Sequence RecycleDust(engine::Ref<GameManager> self, engine::Ref<engine::GameObject> dust);
    void ReadLevel(const LevelData& level, int attempt);
    void EnsureTemplates();
    void DealTableCards();
    void DealStock();
    void DealLeftJokers(float startWait);

    // ---- The rules' own steps ----
    // Pushes the four counters and the move's undo action.
    void RecordUnDo(std::function<void()> action);
    // Both stock draws; `byPlayer` is the player's draw, else the bandage's or the save slot's.
    void DrawStockCard(std::function<void()> unDo, int combo, bool byPlayer);
    // Both table picks; `blockerPick` is the pick whose blocker acts through the two events.
    void PickTableCard(Card* card, std::function<void()> pickEvent, std::function<void()> unDoEvent,
                       bool blockerPick);
    void UnDoDraw(const engine::Ref<Card>& card, const std::function<void()>& unDo);
    void UnDoTablePick(const engine::Ref<Card>& card, const std::function<void()>& unDoEvent, bool counted);
    // `landed`: the joker's move onto the waste has ended (and lowered its drawing order again).
    void UnDoJokerLeft(const engine::Ref<Card>& card, bool landed);
    // One rank step of every up/down card: +1 turns an up arrow up, -1 turns it back.
    void StepUpDown(int direction);
    // The moss events of a moss or moss-up-down pick, then the pick.
    void PickMossCard(Card* cardTemp);
    // The next step of a running stage tutorial, after a move it asked for.
    void NextTipStep();
    // The gold sound and effect where a gold card lands on the waste.
    void ShowGoldCollect(Card& card);

    // ---- Boosters' own steps (GameManagerBoosters.cpp, GameManagerHammer.cpp) ----
    // Where the booster bar shows booster index's picture (the Joker's and the rockets' start).
    engine::Vector3 ToolSlotPosition(int index);
    // Opens the booster-use panel for booster index.
    void ShowToolUseTip(int index);
    // Removes the blocker of a card taken outside the match rule, with the group effects of keys and
    // moss; false for a kind that carries no blocker.
    bool RemoveTakenBlocker(Card& card, bool isAni);
    // The counting of a card taken outside the match rule; `from` is where it left the table.
    void CountTakenCard(Card& card, engine::Vector3 from);
    // Builds the rocket and burst templates of the fireworks when the scene left them unset.
    void EnsureBoosterTemplates();

    int levelSerial_ = 0;
    bool hasHandCardList = false;
    engine::Ref<engine::GameObject> templateRoot;
};
