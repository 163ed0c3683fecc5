#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool Parse(std::vector<std::string> args, AppOptions& options, std::string& error) {
    args.insert(args.begin(), "quillarbo");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return options.Parse(static_cast<int>(argv.size()), argv.data(), error);
}

// An empty folder name used to fall back to the player's real saved game without a word.
TEST(AppOptionsTest, AnEmptyDataFolderIsRefused) {
    AppOptions options;
    std::string error;
    EXPECT_FALSE(Parse({"--data-dir", ""}, options, error));
    EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;

    AppOptions scratch;
    EXPECT_TRUE(Parse({"--data-dir", "/tmp/somewhere"}, scratch, error)) << error;
    EXPECT_EQ(scratch.dataDir, "/tmp/somewhere");
}

}  // namespace
