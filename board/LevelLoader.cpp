/*
 * Gets the text of a level from one of two places and hands it on only when it decodes. Load takes
 * the downloaded copy in DataManager::mapData first and falls back to the built-in file; both go
 * through Decode, which deciphers, parses and checks in that order. LoadMap fills mapData with the
 * text as it was received, so Load decodes it anew at each start. Two sets of level numbers keep a
 * level from being downloaded twice at once or again after a damaged copy.
 */
#include "board/LevelLoader.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "board/EncryptData.h"
#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/net/HttpGet.h"
#include "engine/store/Preferences.h"
#include "foundation/DataManager.h"

namespace {

constexpr const char* Tag = "LevelLoader";
// The documented default of "levels.file_key" (resources/settings.ini), for a run without settings.
constexpr const char* DefaultLevelKey = "qb7Lv3Fx";
// No level file comes near this; a bigger one is refused before it is read.
constexpr std::uintmax_t MaxFileBytes = 4 * 1024 * 1024;

// The folder is set up on first use, whatever the order of other static objects, and the reference
// lets SetResourceFolder replace it.
std::filesystem::path& ResourceFolderSetting() {
    static std::filesystem::path folder = QB_RESOURCE_DIR;
    return folder;
}

std::optional<std::string> ReadBuiltIn(int level, std::string* reason) {
    const std::filesystem::path path = LevelLoader::BuiltInPath(level);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The error is looked at before the size: on failure file_size returns the largest value of
    // its type, which would be reported as a file that is too large.
    if (ec) {
        if (reason) *reason = "the built-in file Map/" + LevelLoader::ResourceName(level) + " is missing";
        return std::nullopt;
    }
    if (size > MaxFileBytes) {
        if (reason)
            *reason = "the built-in file is " + std::to_string(size) + " bytes, too large for a level file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that fails to open has failbit set without eofbit and ends here. An empty file opens
    // normally and goes on to Decode as empty text.
    if (!in && !in.eof()) {
        if (reason) *reason = "the built-in file cannot be read";
        return std::nullopt;
    }
    return text;
}

std::string ThreeDigits(int level) {
    char buffer[16];
    // Three is the least width, not a limit: 7 gives 007 and 1234 stays 1234.
    std::snprintf(buffer, sizeof buffer, "%03d", level);
    return buffer;
}

}  // namespace

std::string LevelLoader::LevelKey() {
    return engine::Settings::Instance().GetString("levels.file_key", DefaultLevelKey);
}

std::string LevelLoader::ResourceName(int level) {
    return "Level" + ThreeDigits(level);
}

std::filesystem::path LevelLoader::BuiltInPath(int level) {
    return ResourceFolder() / "Map" / (ResourceName(level) + ".txt");
}

std::string LevelLoader::DownloadPath(int level) {
    return "game_data/119/maps/Level" + ThreeDigits(level) + ".txt";
}

void LevelLoader::SetResourceFolder(std::filesystem::path folder) {
    ResourceFolderSetting() = std::move(folder);
}

std::filesystem::path LevelLoader::ResourceFolder() {
    return ResourceFolderSetting();
}

std::optional<LevelData> LevelLoader::Decode(std::string_view stored, std::string* reason) {
    std::string error;
    const auto xml = EncryptData::DecryptString(stored, LevelKey(), &error);
    if (!xml) {
        if (reason) *reason = error;
        return std::nullopt;
    }
    auto level = LevelData::Parse(*xml, &error);
    if (!level) {
        if (reason) *reason = error;
        return std::nullopt;
    }
    if (auto problem = level->Problem()) {
        if (reason) *reason = *problem;
        return std::nullopt;
    }
    return level;
}

std::optional<LevelData> LevelLoader::Load(int level, std::string* reason) {
    std::string why;
    if (auto held = DataManager::mapData.find(level); held != DataManager::mapData.end()) {
        if (auto data = Decode(held->second, &why)) return data;
        engine::Log::Warning(Tag, "The downloaded copy of level " + std::to_string(level) + " is damaged (" +
                                      why + "); it is dropped and the built-in file is used");
        // The erase invalidates the iterator, so it follows the last use of the held text. The
        // mark is needed as well: without it LoadMap would find the level absent from mapData and
        // fetch it again.
        DataManager::mapData.erase(held);
        downloadsRefused.insert(level);
    }
    // A failure from here on overwrites the one of the downloaded copy, so the reported reason is
    // that of the built-in file.
    auto text = ReadBuiltIn(level, &why);
    std::optional<LevelData> data;
    if (text) data = Decode(*text, &why);
    if (!data) {
        engine::Log::Error(Tag, "Level " + std::to_string(level) + " cannot be started: " + why);
        if (reason) *reason = why;
    }
    return data;
}

int LevelLoader::NextAttempt(int level) {
    auto& store = engine::Preferences::Store();
    const std::string key = "EnterLevel" + std::to_string(level) + "Count";
    // The count is saved before the list is searched, so a level in fixedAllTimeStage still counts
    // its starts although it gets 1 back.
    const int count = store.GetInt(key, 0) + 1;
    store.SetInt(key, count);
    for (int always : DataManager::fixedAllTimeStage)
        if (always == level) return 1;
    return count;
}

engine::Sequence LevelLoader::LoadMap(int index, engine::HttpClient* client) {
    if (index <= 0 || index > DataManager::stageMax || DataManager::mapData.contains(index) ||
        downloadsRunning.contains(index) || downloadsRefused.contains(index))
        co_return;
    std::string host = engine::Settings::Instance().GetString("server.file_host");
    if (host.empty()) co_return;
    while (!host.empty() && host.back() == '/') host.pop_back();

    engine::HttpRequest request;
    request.url = host + "/" + DownloadPath(index);
    request.timeoutSeconds = engine::Settings::Instance().HttpTimeoutSeconds();
    request.connectTimeoutSeconds = std::min(request.connectTimeoutSeconds, request.timeoutSeconds);
    request.maxBytes = MaxFileBytes;
    // Also ends the mark when the sequence is stopped while it waits.
    struct RunningMark {
        int index;
        explicit RunningMark(int i) : index(i) { downloadsRunning.insert(index); }
        ~RunningMark() { downloadsRunning.erase(index); }
        RunningMark(const RunningMark&) = delete;
        RunningMark& operator=(const RunningMark&) = delete;
    };
    // The mark can be neither copied nor moved, so it is built in place; the optional lets it end
    // as soon as the response is there.
    std::optional<RunningMark> running(std::in_place, index);
    const engine::HttpResponse response = co_await engine::HttpGet(request, client);
    running.reset();

    if (!response.ok) {
        engine::Log::Info(
            Tag, "Download of level " + std::to_string(index) + " failed (" +
                     (response.error.empty() ? "status " + std::to_string(response.status) : response.error) +
                     "); the built-in file is used");
        co_return;
    }
    std::string why;
    if (!Decode(response.body, &why)) {
        engine::Log::Warning(Tag, "The downloaded copy of level " + std::to_string(index) + " is damaged (" +
                                      why + "); the built-in file is used");
        downloadsRefused.insert(index);
        co_return;
    }
    DataManager::mapData.emplace(index, response.body);
}

// A download that is still waiting is not stopped; its mark later erases a number that is no
// longer there, which does nothing.
void LevelLoader::ResetDownloads() {
    downloadsRunning.clear();
    downloadsRefused.clear();
}
