// The promotion server's four lists. The first byte picks the list; every entry that comes out must
// be of the strict form, and its picture file name must stay a plain name in the data folder.
#include <cstdlib>

#include "economy/PromoList.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    fuzzsupport::QuietLog();
    if (size == 0) return 0;
    const auto kind = static_cast<PromoList::Kind>(data[0] % 4);
    for (const PromoList::Entry& entry : PromoList::Parse(kind, fuzzsupport::Text(data + 1, size - 1))) {
        if (!PromoList::IsValidPackage(entry.package) || !PromoList::IsStoreLink(entry.storeLink) ||
            !PromoList::IsPictureLink(entry.pictureLink))
            std::abort();
        const std::string file = PromoList::PictureFile(kind, entry.package);
        if (file.find('/') != std::string::npos || file.find("..") != std::string::npos) std::abort();
    }
    return 0;
}
