#pragma once
// The one entry through which rewards, purchases and videos grant or take boosters and undos: it keeps
// its own saved tally per kind and passes every change on to the DataManager counts the board uses.
#include <string>

#include "boosters/BoosterType.h"
#include "engine/core/Event.h"
#include "foundation/BaseSingleton.h"

class BoosterModel : public BaseSingleton<BoosterModel> {
public:
    static constexpr const char* kCountKey = "booster_count_";
    static constexpr const char* kCheckedKey = "booster_checked_";
    static constexpr const char* kNewAddKey = "booster_new_add_";

    // Raised by every positive grant marked as a bonus, with the kind granted.
    static inline engine::Event<BoosterType> actionAddCountOrTime;

    // Adds count (negative takes) to the kind's tally. The tally is stored only when it stays at 0 or
    // more (reaching 0 also clears its check mark), and the result says whether it was. A positive bonus
    // grant marks the kind as newly added. Whatever the result, the change goes on to the DataManager
    // count: boosters 0 to 6 (kept within 0..99), the undo (no cap), nothing for Count.
    bool ChangeCount(BoosterType type, int count, bool isBonus);

    // The saved tally and marks of a kind.
    static int GetCount(BoosterType type);
    static bool IsNewAdd(BoosterType type);

    // The saved key of a kind: prefix + member name.
    static std::string Key(const char* prefix, BoosterType type);
};
