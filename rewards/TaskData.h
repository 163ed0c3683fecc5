#pragma once
// The quest list of the timed quest, read from the packaged XML resource "TaskData": quest elements
// "Task1", "Task2", ... up to the first missing number, each with its five children.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/TaskType.h"
#include "rewards/LevelBonusType.h"

class TaskData {
public:
    static constexpr const char* kResourceFile = "TaskData.xml";

    struct Quest {
        TaskType taskType = TaskType::CardA;
        int time = 0;   // minutes
        int count = 0;  // the target
        int bonusValue = 0;
        LevelBonusType bonusType = LevelBonusType::Gold;
    };

    // Element n's quest, or nothing when element n is missing or lacks a readable child. The list
    // itself is the run of elements from 1 to the first missing number.
    struct List {
        int count = 0;
        std::vector<std::optional<Quest>> quests;  // [n - 1]
        std::optional<Quest> At(int n) const;
        // Element n's quest, or the first quest when n names none or a broken one, so no caller reads
        // outside the list; nothing only for a list without a readable first quest.
        std::optional<Quest> AtOrFirst(int n) const;
    };

    static std::filesystem::path ResourcePath();
    // The packaged list, read anew on each call (the resource is small); a missing or damaged file is
    // logged and gives an empty list.
    static List Load();
    static List Parse(std::string_view text);
    // The current quest: the one "LevelTaskIndex" names, or the first.
    static std::optional<Quest> Current();
};
