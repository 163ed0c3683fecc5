#pragma once
// What a GET made with HttpClient came back with.
#include <string>

namespace engine {

struct HttpResponse {
    // The transfer succeeded and the status is 2xx.
    bool ok = false;
    // The status the server answered with, 0 when no answer arrived. A transfer that fails after the answer
    // began (too large, cut off) keeps the status but not the body.
    int status = 0;
    // The body as received, byte for byte (images included); kept for non-2xx statuses too.
    std::string body;
    // Why the request failed; empty when ok.
    std::string error;
};

}  // namespace engine
