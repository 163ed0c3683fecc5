// The "CollectData" resource: the materials a level gathers into the bag.
#include <string>
#include <vector>

#include "farm/CollectBag.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    fuzzsupport::QuietLog();
    std::vector<int> list;
    std::string error;
    for (int level : {1, 2, 250, 500, 0, -1, 501}) {
        list.clear();
        (void)CollectBag::ReadLevelList(fuzzsupport::Text(data, size), level, list, error);
    }
    return 0;
}
