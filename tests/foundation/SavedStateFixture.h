#pragma once
// A fresh player data folder for one test: the preference store on an SQLite file in a scratch folder,
// a fixed device clock, an English device, a known app version and a recording Android side. Launch() closes
// and reopens the store as the app does between two starts; SavedRows() reads back every saved value from the
// file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/android/AndroidSide.h"
#include "engine/android/RecordingAndroidSide.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/LocalClock.h"
#include "foundation/DataManager.h"
#include "tests/support/ScratchFolder.h"

namespace foundationtest {

class SavedStateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetNow(2024, 3, 5, 12, 0, 6);
        device().SetLanguage(engine::SystemLanguage::English);
        device().SetAppVersion("1.0.0");
        OpenStore();
        DataManager::ResetDataInitializeGuard();
        android = static_cast<engine::RecordingAndroidSide*>(
            engine::AndroidSide::SetCurrent(std::make_unique<engine::RecordingAndroidSide>()));
    }

    void TearDown() override {
        engine::AndroidSide::SetCurrent(nullptr);
        CloseStore();
        device().Clock().UseSystemTime();
        device().SetLanguage(std::nullopt);
        device().SetAppVersion("");
        DataManager::ResetDataInitializeGuard();
    }

    static engine::DeviceInfo& device() { return engine::DeviceInfo::Default(); }
    static engine::LocalClock& clock() { return device().Clock(); }
    engine::KeyValueStore& store() { return *kvStore; }

    static void SetNow(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        clock().SetFixed(*engine::LocalClock::FromCivil(year, month, day, hour, minute, second));
    }

    void OpenStore() {
        kvStore = engine::KeyValueStore::Open((folder / "prefs.db").string());
        ASSERT_TRUE(kvStore);
        engine::Preferences::SetStore(kvStore.get());
    }
    void CloseStore() {
        engine::Preferences::SetStore(nullptr);
        kvStore.reset();
    }

    // One start of the app: the store is reopened from its file and the set-up runs once.
    void Launch() {
        CloseStore();
        OpenStore();
        DataManager::ResetDataInitializeGuard();
        DataManager::DataInitialize();
    }

    // Every saved key with its value as text ("i:5", "f:5", "s:English"), read from the closed file.
    std::map<std::string, std::string> SavedRows() {
        CloseStore();
        std::map<std::string, std::string> rows;
        sqlite3* db = nullptr;
        const std::string path = (folder / "prefs.db").string();
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &statement, nullptr) ==
                SQLITE_OK) {
                while (sqlite3_step(statement) == SQLITE_ROW) {
                    const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                    const int kind = sqlite3_column_int(statement, 1);
                    const char* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
                    std::string text = value ? value : "";
                    if (kind == 1) text = std::to_string(sqlite3_column_double(statement, 2));
                    rows[key] = std::string(kind == 0 ? "i:" : kind == 1 ? "f:" : "s:") + text;
                }
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        OpenStore();
        return rows;
    }

    enginetest::ScratchFolder folder;
    // Records what the game reports to the Android side.
    engine::RecordingAndroidSide* android = nullptr;
    std::unique_ptr<engine::KeyValueStore> kvStore;
};

}  // namespace foundationtest
