// The XML behind a level file, wrapped in a valid cipher, so the mutations reach the parser and the
// checks rather than dying in the hex text.
#include "board/EncryptData.h"
#include "board/LevelLoader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    fuzzsupport::QuietLog();
    const auto stored = EncryptData::EncryptString(std::string(fuzzsupport::Text(data, size)), LevelLoader::LevelKey());
    if (!stored) return 0;
    std::string reason;
    if (auto level = LevelLoader::Decode(*stored, &reason)) {
        (void)level->TableCardCount();
        (void)level->ToXml();
        (void)level->TableCardAngle();
    }
    return 0;
}
