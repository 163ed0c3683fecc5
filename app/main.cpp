/*
 * Parses the options, answers a help or image check request without creating an App, and otherwise
 * runs the game. Exit codes here are 2 for a bad option and 1 for a picture that fails the check.
 */
#include <cstdio>
#include <string>

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/ImageCheck.h"

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!options.Parse(argc, argv, error)) {
        std::fprintf(stderr, "quillarbo: %s\n%s", error.c_str(), AppOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(AppOptions::Usage(), stdout);
        return 0;
    }
    if (!options.checkImage.empty()) {
        std::string report;
        bool ok = ImageCheck::NotBlank(options.checkImage, report);
        std::printf("%s: %s\n", ok ? "ok" : "blank", report.c_str());
        return ok ? 0 : 1;
    }
    // The options are moved into the App and must not be read after this.
    App app(std::move(options));
    return app.Run();
}
