#pragma once
// Finding, deciphering and checking the level file of a level: the built-in copy under
// resources/Map/ or the copy downloaded from the file server during this run, which is read instead
// while it is held. Also the download itself and the attempt counter that picks the designed deal.
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "board/LevelData.h"
#include "engine/core/Sequence.h"

namespace engine {
class HttpClient;
}

class LevelLoader {
public:
    // The level-file key: the setting "levels.file_key". Never log it.
    static std::string LevelKey();
    // "Level" and the level number in three digits: Level007, Level042, Level123.
    static std::string ResourceName(int level);
    // The file of the built-in copy: <resource folder>/Map/<ResourceName>.txt.
    static std::filesystem::path BuiltInPath(int level);
    // The path of the download on the file server's host.
    static std::string DownloadPath(int level);
    // The folder the built-in copies are read from; the build's resources/ unless a test moves it.
    static void SetResourceFolder(std::filesystem::path folder);
    static std::filesystem::path ResourceFolder();

    // Deciphers, parses and checks the text of a level file. Nothing when any step fails; `reason`
    // says which step and why.
    static std::optional<LevelData> Decode(std::string_view stored, std::string* reason = nullptr);

    // The level's file: the downloaded copy when DataManager::mapData holds one that decodes, else the
    // built-in copy. A held copy that does not decode is dropped with a warning (the built-in one is used
    // and that level is not downloaded again in this run). When neither decodes, logs an error naming
    // the level and the reason, and returns nothing: the level must not start.
    static std::optional<LevelData> Load(int level, std::string* reason = nullptr);

    // Counts one more start of `level` ("EnterLevel" + N + "Count") and returns the attempt number whose
    // designed deal this start uses: 1 for the levels that always use their first deal, otherwise the
    // new count. Call it only once the level file has loaded, so a rejected file touches nothing saved.
    static int NextAttempt(int level);

    // Downloads the file of level `index` into DataManager::mapData. Ends at once for a level outside 1
    // to 500, one already held, one whose download is running or whose downloaded copy was damaged, and
    // when no file server is set. A copy that does not decode is not kept. A failed download keeps
    // nothing, so a later call may try again. `client` is the game's client unless a test passes one.
    static engine::Sequence LoadMap(int index, engine::HttpClient* client = nullptr);

    // Forgets the downloads refused or running in this run (tests).
    static void ResetDownloads();

private:
    static inline std::set<int> downloadsRunning;
    static inline std::set<int> downloadsRefused;
};
