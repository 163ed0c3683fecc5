// The "TaskData" resource: the timed quest's list.
#include "rewards/TaskData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    fuzzsupport::QuietLog();
    const TaskData::List list = TaskData::Parse(fuzzsupport::Text(data, size));
    // Asks at both edges of the parsed list and far outside it, so the lookups must cope with
    // numbers that have no entry.
    for (int n : {-1, 0, 1, 2, list.count, list.count + 1, 1 << 30}) {
        (void)list.At(n);
        (void)list.AtOrFirst(n);
    }
    return 0;
}
