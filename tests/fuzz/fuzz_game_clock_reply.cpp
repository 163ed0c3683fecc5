// The game-configuration server's reply: the server time and the rate-prompt levels.
#include "foundation/GameConfigReply.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    fuzzsupport::QuietLog();
    (void)GameConfigReply::Parse(fuzzsupport::Text(data, size));
    return 0;
}
