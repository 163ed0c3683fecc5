/*
 * Turns the packaged XML quest list into numbered quests and picks the one at the saved task
 * index. Load checks the file size, reads the text and hands it to Parse, which stores one entry
 * per numbered element, empty when that element cannot be read. Quest numbers start at 1 while the
 * vector starts at 0, and At converts between them. Nothing is cached, so each call to Current
 * reads the file again.
 */
#include "rewards/TaskData.h"

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/xml/XmlDocument.h"
#include "foundation/DataManager.h"

namespace {

constexpr const char* kTag = "TaskData";
// Far above any quest list we ship; a larger file is not ours.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

std::optional<int> ChildInt(const engine::XmlNode& quest, std::string_view name) {
    const engine::XmlNode child = quest.Child(name);
    if (!child) return std::nullopt;
    return child.TextInt();
}

// A quest is taken whole or not at all: one absent child or unknown name gives nothing, so the
// defaults in Quest never stand in for a damaged value.
std::optional<TaskData::Quest> ReadQuest(const engine::XmlNode& node) {
    const engine::XmlNode type = node.Child("TaskType");
    const engine::XmlNode bonus = node.Child("BonusType");
    if (!type || !bonus) return std::nullopt;
    const auto taskType = ParseTaskType(type.InnerText());
    const auto bonusType = ParseLevelBonusType(bonus.InnerText());
    const auto time = ChildInt(node, "Time");
    const auto count = ChildInt(node, "Count");
    const auto value = ChildInt(node, "BonusValue");
    if (!taskType || !bonusType || !time || !count || !value) return std::nullopt;
    // The values follow the field order of Quest, not the order in which they were read.
    return TaskData::Quest{*taskType, *time, *count, *value, *bonusType};
}

}  // namespace

std::optional<TaskData::Quest> TaskData::List::At(int n) const {
    if (n < 1 || n > count) return std::nullopt;
    return quests[static_cast<std::size_t>(n - 1)];
}

// With five quests, 3 gives the third, while 0 or 6 falls back to the first.
std::optional<TaskData::Quest> TaskData::List::AtOrFirst(int n) const {
    if (auto quest = At(n)) return quest;
    return At(1);
}

std::filesystem::path TaskData::ResourcePath() {
    return std::filesystem::path(QB_RESOURCE_DIR) / kResourceFile;
}

TaskData::List TaskData::Parse(std::string_view text) {
    List list;
    std::string error;
    const auto document = engine::XmlDocument::Parse(text, &error);
    if (!document) {
        engine::Log::Error(kTag, "the quest list cannot be read: " + error);
        return list;
    }
    const engine::XmlNode root = document->Child("TaskData");
    if (!root) {
        engine::Log::Error(kTag, "the quest list has no TaskData element");
        return list;
    }
    for (int n = 1;; ++n) {
        const engine::XmlNode quest = root.Child("Task" + std::to_string(n));
        if (!quest) break;
        // A broken quest keeps its place as an empty entry. If Task2 is broken, Task3 is still
        // quests[2], and count stays equal to the vector's size.
        list.quests.push_back(ReadQuest(quest));
        if (!list.quests.back())
            engine::Log::Warning(kTag, "quest Task" + std::to_string(n) + " is incomplete");
        list.count = n;
    }
    return list;
}

TaskData::List TaskData::Load() {
    const std::filesystem::path path = ResourcePath();
    // With an error code, file_size reports a missing file instead of throwing. The code is tested
    // first because the size means nothing after a failure.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileBytes) {
        engine::Log::Error(kTag, "the quest list " + path.string() + " cannot be read");
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text);
}

std::optional<TaskData::Quest> TaskData::Current() {
    return Load().AtOrFirst(DataManager::GetTaskIndex());
}
