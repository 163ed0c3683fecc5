// The "GiftData" resource: packs, piggy bank and card-bonus settings.
#include "economy/GiftData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    fuzzsupport::QuietLog();
    GiftData gifts;
    gifts.InitFromText(fuzzsupport::Text(data, size));
    for (int type = -1; type <= 8; ++type) (void)gifts.GetPack(static_cast<GiftType>(type));
    return 0;
}
