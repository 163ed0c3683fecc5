// The ad-configuration server's reply, stored field by field.
#include "foundation/DataManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    fuzzsupport::QuietLog();
    fuzzsupport::MemoryStore();
    (void)DataManager::ReadAdConfig(fuzzsupport::Text(data, size));
    return 0;
}
