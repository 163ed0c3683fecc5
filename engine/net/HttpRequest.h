#pragma once
// One GET to make with HttpClient: the address and the limits the transfer runs under.
#include <cstddef>
#include <string>

namespace engine {

struct HttpRequest {
    // http:// or https://; an address without a scheme is fetched over https.
    std::string url;
    // The whole transfer, connection included.
    double timeoutSeconds = 10;
    // Connection set-up only; never longer than timeoutSeconds.
    double connectTimeoutSeconds = 5;
    // A body larger than this fails with the error "too large".
    size_t maxBytes = 8 * 1024 * 1024;
};

}  // namespace engine
