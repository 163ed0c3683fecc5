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

    // Raised by the start sequence where the goal banner is shown, with the gold-card goal.
    // TODO(StartTip): the sequence calls startTip->ShowStartTip(targetCard) here; the banner's end calls
    // NotifyStartTipFinish. Until the banner exists nothing makes the level playable.
    static inline engine::Event<int> onShowStartTip;
    // Raised when the current level's file cannot be used: the level number and why. The level is not
    // built and nothing saved has been touched.
    // TODO(level flow): return to the level screen when this is raised.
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
    // TODO(UI_SaveArea): the save slot widget `saveArea`, set in the scene.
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

    // ---- Undo ----
    // Empties the undo record.
    void ClearUnDo();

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

    int levelSerial_ = 0;
    bool hasHandCardList = false;
    engine::Ref<engine::GameObject> templateRoot;
};
