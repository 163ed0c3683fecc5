// The 20-language text table.
#include "localization/CsvTable.h"
#include "tests/fuzz/FuzzSupport.h"

// Table and error text are both dropped: the target looks for crashes, not wrong cells.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    fuzzsupport::QuietLog();
    std::string error;
    (void)CsvTable::Parse(fuzzsupport::Text(data, size), error);
    return 0;
}
