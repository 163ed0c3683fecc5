// A level file as it is stored or downloaded: hexadecimal pairs, the cipher and the XML behind it.
#include "board/LevelLoader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    fuzzsupport::QuietLog();
    std::string reason;
    if (auto level = LevelLoader::Decode(fuzzsupport::Text(data, size), &reason)) {
        // What the board reads of an accepted level.
        (void)level->TableCardCount();
        (void)level->TargetCard();
        (void)level->BlueCardCount();
        (void)level->TableCardPos();
        (void)level->DealForAttempt(1);
    }
    return 0;
}
