/*
 * Fetches http and https addresses on one worker thread and hands each result to a callback run by
 * the thread that calls Poll. Get checks the address, records the callback in waiting and queues a
 * job; the worker turns jobs into curl transfers, follows permitted redirects and puts replies in
 * finished, from which Poll takes them. An entry in waiting means the request is still wanted:
 * Cancel and Poll both remove it, so a callback runs at most once. The mutex guards the shared
 * queues and is released before a callback runs, so callbacks may use the client.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "Http";
constexpr const char* kUserAgent = "quillarbo/0.1";
constexpr long kMaxRedirects = 3;
// Loopback never goes through a proxy the environment may name.
constexpr const char* kNoProxy = "localhost,127.0.0.1,::1";

// libcurl's process-wide set-up, done once whichever client comes first.
class CurlGlobal {
public:
    // The result is kept so that the clean-up runs only after a set-up that worked.
    CurlGlobal() : ok_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}
    ~CurlGlobal() {
        if (ok_) curl_global_cleanup();
    }
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;
    bool Ok() const { return ok_; }

private:
    bool ok_;
};

void EnsureCurlGlobal() {
    // A local static is set up once even when threads race here. A failed result is kept too, so
    // later calls throw again.
    static CurlGlobal global;
    if (!global.Ok()) throw std::runtime_error("curl_global_init failed");
}

// The handle must have left the multi handle before this runs, which is why Run removes a transfer
// from curl before erasing it.
struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using EasyPtr = std::unique_ptr<CURL, EasyDeleter>;
using MultiPtr = std::unique_ptr<CURLM, MultiDeleter>;
using UrlPtr = std::unique_ptr<CURLU, UrlDeleter>;

// Changes ASCII letters only, so the result does not depend on the locale.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), Lower);
    return out;
}

std::string_view Trim(std::string_view text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    // Text of nothing but blanks ends here; the length computed below needs a first character that
    // is not blank.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// A letter must come first: "h2+x" passes, "2h" does not.
bool IsSchemeName(std::string_view text) {
    if (text.empty() || !IsAlpha(text.front())) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsAlpha(c) || IsDigit(c) || c == '+' || c == '-' || c == '.'; });
}

// The scheme an address names, lower-cased, or "" when it names none: "example.com/x" and
// "localhost:8080/x" have none, "ftp://x" and "mailto:x" have one.
std::string SchemeOf(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || !IsSchemeName(url.substr(0, colon))) return {};
    std::string_view rest = url.substr(colon + 1);
    // Without "//" the colon may introduce a port. In "localhost:8080/x" the text up to the slash
    // is "8080", all digits, so there is no scheme; an empty port, as in "localhost:", leaves
    // "localhost" to be read as a scheme.
    if (!rest.starts_with("//")) {
        std::string_view port = rest.substr(0, rest.find_first_of("/?#"));
        if (!port.empty() && std::all_of(port.begin(), port.end(), IsDigit)) return {};
    }
    return ToLower(url.substr(0, colon));
}

// curl allocates the text, so it is copied and then released with curl_free. A part the address
// lacks, such as an unstated port, gives nullopt.
std::optional<std::string> UrlPart(CURLU* url, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK || !value) return std::nullopt;
    std::string out(value);
    curl_free(value);
    return out;
}

// An address checked and normalised before any transfer starts.
struct PreparedUrl {
    std::string url;
    bool https = false;
    // Host, port and path: what logs may show. The query may carry keys and is left out.
    std::string logTarget;
    // Empty when the address is usable; Get decides by this whether to queue a job or to report a
    // refusal.
    std::string error;
};

// Returns at the first check that fails, with error set and url still empty.
PreparedUrl PrepareUrl(std::string_view raw) {
    PreparedUrl out;
    std::string_view text = Trim(raw);
    if (text.empty()) {
        out.error = "empty url";
        return out;
    }
    std::string scheme = SchemeOf(text);
    std::string full;
    if (scheme.empty()) {
        full = "https://" + std::string(text);
    } else if (scheme == "http" || scheme == "https") {
        full = std::string(text);
    } else {
        // Only the first 16 characters are quoted, so an odd address cannot flood the message.
        out.error = "scheme not allowed: " + scheme.substr(0, 16);
        return out;
    }

    UrlPtr handle(curl_url());
    if (!handle) {
        out.error = "out of memory";
        return out;
    }
    CURLUcode rc = curl_url_set(handle.get(), CURLUPART_URL, full.c_str(), 0);
    if (rc != CURLUE_OK) {
        out.error = std::string("malformed url: ") + curl_url_strerror(rc);
        return out;
    }
    std::optional<std::string> parsedScheme = UrlPart(handle.get(), CURLUPART_SCHEME);
    std::optional<std::string> host = UrlPart(handle.get(), CURLUPART_HOST);
    std::optional<std::string> normalised = UrlPart(handle.get(), CURLUPART_URL);
    // Checked again on curl's own reading of the address, since curl's reading decides where the
    // request goes.
    if (!parsedScheme || (ToLower(*parsedScheme) != "http" && ToLower(*parsedScheme) != "https")) {
        out.error = "scheme not allowed";
        return out;
    }
    if (!host || host->empty()) {
        out.error = "no host";
        return out;
    }
    if (!normalised) {
        out.error = "malformed url";
        return out;
    }
    out.url = std::move(*normalised);
    out.https = ToLower(*parsedScheme) == "https";
    out.logTarget = *host;
    // The port appears only when the address states one, because no default is asked for here.
    if (std::optional<std::string> port = UrlPart(handle.get(), CURLUPART_PORT)) out.logTarget += ":" + *port;
    out.logTarget += UrlPart(handle.get(), CURLUPART_PATH).value_or("/");
    return out;
}

// Converts to whole milliseconds within 1 to 86,400,000: 2.5 gives 2500 and two days give one day.
// The negated comparison also sends NaN to 1.
long ToMillis(double seconds) {
    constexpr double kMaxSeconds = 24 * 60 * 60;
    // curl reads 0 as "no limit", so anything not positive becomes the shortest limit instead.
    if (!(seconds > 0.001)) return 1;
    if (seconds > kMaxSeconds) seconds = kMaxSeconds;
    return std::lround(seconds * 1000.0);
}

// One transfer on the worker. Its address is handed to curl, so it stays put (held by pointer).
struct Transfer {
    // The same id as in the job and in waiting; it stays unchanged across redirects.
    uint64_t id = 0;
    // What the transfer asked for, kept to follow a redirect with the same limits.
    std::string url;
    bool https = false;
    long timeoutMs = 0;
    long connectTimeoutMs = 0;
    // Redirects already followed for this request, checked against kMaxRedirects.
    int redirects = 0;
    EasyPtr easy;
    std::string body;
    size_t maxBytes = 0;
    // Set by OnBody, because curl reports the abort merely as a write error.
    bool tooLarge = false;
    // Starts zeroed, so an empty text means curl gave no details.
    std::array<char, CURL_ERROR_SIZE> errorText{};
};

// curl calls this on the worker for each piece of the body.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // The body never grows past maxBytes, so the subtraction cannot wrap, whereas adding the sizes
    // could. With a limit of 10 and 8 bytes held, a piece of 3 exceeds the 2 left and is refused
    // whole.
    if (bytes > transfer->maxBytes - transfer->body.size()) {
        transfer->tooLarge = true;
        return 0;  // anything but `bytes` makes curl abort the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

std::string FailureText(const Transfer& transfer, CURLcode result) {
    // The size check comes first, since the write error caused by OnBody's abort would hide the
    // real reason.
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) return "too large";
    if (result == CURLE_OPERATION_TIMEDOUT) return "timed out";
    if (transfer.errorText[0] != '\0') return std::string(transfer.errorText.data());
    return curl_easy_strerror(result);
}

// The host and port of an absolute URL, lower case; empty when it cannot be read.
std::string Origin(const std::string& url, std::string* scheme) {
    // These are raw pointers, so there is a single way out below that frees them whichever step
    // failed; curl_free accepts null.
    CURLU* parsed = curl_url();
    if (!parsed) return {};
    std::string origin;
    char* host = nullptr;
    char* port = nullptr;
    char* part = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) {
        origin = std::string(host) + ":" + port;
        for (char& c : origin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (scheme) *scheme = part;
    }
    curl_free(host);
    curl_free(port);
    curl_free(part);
    curl_url_cleanup(parsed);
    return origin;
}

// A redirect is followed only to the same host (and port, unless it moves to https), never from
// https back to http: a reply must not send the game to a server nobody configured.
bool RedirectAllowed(const Transfer& transfer, const std::string& target) {
    std::string fromScheme, toScheme;
    const std::string from = Origin(transfer.url, &fromScheme);
    const std::string to = Origin(target, &toScheme);
    if (from.empty() || to.empty()) return false;
    if (toScheme != "http" && toScheme != "https") return false;
    if (fromScheme == "https" && toScheme != "https") return false;
    if (from == to) return true;
    // Cuts at the last colon because an IPv6 host contains colons itself: "[::1]:80" gives
    // "[::1]".
    auto host = [](const std::string& origin) { return origin.substr(0, origin.rfind(':')); };
    // The move to https has to ignore ports, as it normally goes from 80 to 443.
    return toScheme == "https" && fromScheme == "http" && host(from) == host(to);
}

// Moves the body out of the transfer, so call it once, while the easy handle is still alive.
HttpResponse Describe(Transfer& transfer, CURLcode result) {
    HttpResponse response;
    long status = 0;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // Set even when the transfer fails: a body cut short keeps its status, and 0 means no reply
    // code arrived.
    response.status = static_cast<int>(status);
    if (result != CURLE_OK) {
        response.error = FailureText(transfer, result);
        return response;
    }
    response.body = std::move(transfer.body);
    // A status outside 200 to 299 is a failure, but the body stays in the response for the caller
    // to read.
    response.ok = status >= 200 && status < 300;
    if (!response.ok) response.error = "HTTP " + std::to_string(status);
    return response;
}

}  // namespace

struct HttpClient::Impl {
    // Everything the worker needs to start a transfer, held by value so that nothing is shared
    // with the thread that called Get.
    struct Job {
        uint64_t id = 0;
        std::string url;
        bool https = false;
        long timeoutMs = 0;
        long connectTimeoutMs = 0;
        size_t maxBytes = 0;
        int redirects = 0;
    };
    // Kept from Get until Poll delivers the reply, Cancel removes it or the client is destroyed.
    struct Waiting {
        Callback onDone;
        std::string logTarget;
    };
    struct Finished {
        uint64_t id = 0;
        HttpResponse response;
    };

    // Throws before any thread exists, so a failed set-up leaves nothing to join.
    Impl() {
        EnsureCurlGlobal();
        multi.reset(curl_multi_init());
        if (!multi) throw std::runtime_error("curl_multi_init failed");
    }

    void Run();
    std::unique_ptr<Transfer> Start(const Job& job);
    void Finish(uint64_t id, HttpResponse response);

    // Guards everything below except `multi`, which only the worker drives (waking it is thread-safe).
    std::mutex mutex;
    // Signalled when finished grows; PollUntilIdle sleeps on it.
    std::condition_variable finishedChanged;
    std::unordered_map<uint64_t, Waiting> waiting;
    std::deque<Job> incoming;
    // May name requests that have already finished; the worker skips ids it does not have.
    std::vector<uint64_t> cancelledInFlight;
    // May hold replies whose request was cancelled after they were queued; Poll drops those.
    std::deque<Finished> finished;
    // Starts at 1, so 0 is free to mean "no request".
    uint64_t nextId = 1;
    bool stopping = false;

    MultiPtr multi;
    // Must be joined before Impl is destroyed, because destroying a running std::thread ends the
    // program.
    std::thread worker;
};

// One worker drives every transfer through a curl multi handle, so slow downloads never queue behind each
// other and a cancel or shutdown wakes it at once instead of waiting for a transfer to notice.
void HttpClient::Impl::Run() {
    // Touched by the worker alone, so it needs no lock.
    std::map<uint64_t, std::unique_ptr<Transfer>> active;
    for (;;) {
        std::deque<Job> jobs;
        std::vector<uint64_t> cancels;
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
            // Swapping empties the shared queues in an instant, so callers are not blocked while
            // curl works.
            jobs.swap(incoming);
            cancels.swap(cancelledInFlight);
        }
        for (uint64_t id : cancels) {
            auto it = active.find(id);
            if (it == active.end()) continue;
            // Detach first: erasing the entry frees the easy handle, which curl must no longer be
            // using.
            curl_multi_remove_handle(multi.get(), it->second->easy.get());
            active.erase(it);
        }
        for (const Job& job : jobs) {
            if (std::unique_ptr<Transfer> transfer = Start(job)) {
                active.emplace(job.id, std::move(transfer));
            } else {
                // A failed start still produces a reply, otherwise the request would stay in
                // waiting for good.
                HttpResponse failed;
                failed.error = "could not start the transfer";
                Finish(job.id, std::move(failed));
            }
        }

        int running = 0;
        // Does whatever can be done without blocking; the waiting happens in curl_multi_poll at
        // the end of the loop.
        curl_multi_perform(multi.get(), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Copied out now, because the message is no longer valid once its handle is removed.
            CURL* easy = message->easy_handle;
            CURLcode result = message->data.result;
            char* privateData = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &privateData);
            auto* transfer = reinterpret_cast<Transfer*>(privateData);
            // Kept apart from the transfer, which is erased before the id is used for the last
            // time.
            uint64_t id = transfer->id;
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            char* location = nullptr;
            curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
            if (result == CURLE_OK && status >= 300 && status < 400 && location) {
                // curl owns the location text and frees it with the handle, so it is copied before
                // the transfer goes.
                const std::string target = location;
                // The count starts at 0, so three redirects are followed and a fourth is refused.
                const bool follow = transfer->redirects < kMaxRedirects && RedirectAllowed(*transfer, target);
                // Keeping the id lets Cancel reach the request after any number of hops. Each hop
                // starts with an empty body and its full time limit again.
                Job next{id, target, transfer->https || target.starts_with("https:"), transfer->timeoutMs,
                         transfer->connectTimeoutMs, transfer->maxBytes, transfer->redirects + 1};
                curl_multi_remove_handle(multi.get(), easy);
                active.erase(id);
                if (follow) {
                    if (std::unique_ptr<Transfer> again = Start(next)) {
                        active.emplace(id, std::move(again));
                        continue;
                    }
                }
                HttpResponse refused;
                refused.status = static_cast<int>(status);
                refused.error = follow ? "could not start the transfer" : "redirect refused";
                Finish(id, std::move(refused));
                continue;
            }
            // Has to come before the removal and the erase, as it reads the status from the handle
            // and takes the body from the transfer.
            HttpResponse response = Describe(*transfer, result);
            curl_multi_remove_handle(multi.get(), easy);
            active.erase(id);
            Finish(id, std::move(response));
        }
        // Sleeps until there is network activity, a curl timer is due, a wake-up arrives or a
        // second passes. A wake-up sent since the queues were swapped is remembered by curl and
        // ends this wait at once, so a new job is not left lying.
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    // The transfers are freed when active goes out of scope, so curl has to let go of them first.
    for (auto& entry : active) curl_multi_remove_handle(multi.get(), entry.second->easy.get());
}

// Builds a transfer and hands it to curl, or returns null with everything freed. The caller must
// keep the result alive until it is removed from the multi handle.
std::unique_ptr<Transfer> HttpClient::Impl::Start(const Job& job) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = job.id;
    transfer->url = job.url;
    transfer->https = job.https;
    transfer->timeoutMs = job.timeoutMs;
    transfer->connectTimeoutMs = job.connectTimeoutMs;
    transfer->redirects = job.redirects;
    transfer->maxBytes = job.maxBytes;
    transfer->easy.reset(curl_easy_init());
    CURL* easy = transfer->easy.get();
    if (!easy) return nullptr;

    bool set = true;
    // Remembers a failure across all the calls, so a later success cannot hide it.
    auto option = [&set](CURLcode rc) { set = set && rc == CURLE_OK; };
    option(curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str()));
    option(curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L));
    option(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
    // Redirects are followed by hand (RedirectAllowed), so curl only reports them.
    option(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L));
    option(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
    option(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
    option(curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent));
    option(curl_easy_setopt(easy, CURLOPT_NOPROXY, kNoProxy));
    // Signal-based timeouts do not suit a program with several threads.
    option(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
    option(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, job.timeoutMs));
    option(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, job.connectTimeoutMs));
    // Compressed bodies are decoded as they arrive, so the size limit applies to what the caller gets.
    option(curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ""));
    // A limit of 0 is not passed on, since curl would read it as unlimited; OnBody then refuses
    // the first byte.
    if (job.maxBytes > 0 && job.maxBytes <= static_cast<size_t>(std::numeric_limits<curl_off_t>::max())) {
        // Refuses a declared length up front; OnBody catches bodies without one.
        option(curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.maxBytes)));
    }
    option(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody));
    // The address stays valid when the unique_ptr moves into active, because only the pointer
    // moves and not the Transfer.
    option(curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get()));
    option(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText.data()));
    // Run gets back from a finished easy handle to its Transfer through this pointer.
    option(curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get()));
    // A transfer that cannot have every limit and check above is not made at all.
    if (!set) return nullptr;
    // Comes last, so every earlier return leaves nothing attached to the multi handle.
    if (curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return nullptr;
    return transfer;
}

void HttpClient::Impl::Finish(uint64_t id, HttpResponse response) {
    {
        std::lock_guard lock(mutex);
        // Checked under the lock that Cancel takes. A cancel arriving after the push is caught in
        // Poll instead, which finds no entry in waiting.
        if (!waiting.count(id)) return;  // cancelled meanwhile
        finished.push_back(Finished{id, std::move(response)});
    }
    finishedChanged.notify_all();
}

HttpClient::HttpClient() = default;

HttpClient::Impl* HttpClient::Started() {
    // Threads calling Get together share one Impl. If the set-up throws, the flag stays unset and
    // the next Get tries again.
    std::call_once(startOnce_, [this] {
        auto impl = std::make_unique<Impl>();
        // The thread gets its own pointer because impl_ is not assigned yet.
        impl->worker = std::thread([running = impl.get()] { running->Run(); });
        impl_ = std::move(impl);
        // Stored last, with release, so that a thread reading a non-null pointer with acquire sees
        // a fully built Impl.
        started_.store(impl_.get(), std::memory_order_release);
    });
    return impl_.get();
}

HttpClient::~HttpClient() {
    // Without a first Get there is no worker to stop.
    if (!started_.load(std::memory_order_acquire)) return;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    // Ends the worker's sleep, so the join below need not wait out the one-second poll.
    curl_multi_wakeup(impl_->multi.get());
    impl_->worker.join();
    // Dropped outside the lock and while the client is whole: a callback's captures may call back into it.
    std::unordered_map<uint64_t, Impl::Waiting> dropped;
    {
        std::lock_guard lock(impl_->mutex);
        // Requests still waiting end here without their callbacks being run.
        dropped.swap(impl_->waiting);
    }
    dropped.clear();
}

// One shared client, created at the first call.
HttpClient& HttpClient::Instance() {
    static HttpClient instance;
    return instance;
}

// A refused address also gets an id and its reply through Poll, so the callback never runs inside
// Get.
uint64_t HttpClient::Get(HttpRequest request, Callback onDone) {
    Impl* const impl = Started();
    // Done before locking, so parsing the address does not hold up the worker.
    PreparedUrl url = PrepareUrl(request.url);
    uint64_t id = 0;
    {
        std::lock_guard lock(impl->mutex);
        id = impl->nextId++;
        // Added under the same lock as the job, because Finish throws away a reply that has no
        // entry here.
        impl->waiting.emplace(id, Impl::Waiting{std::move(onDone), url.logTarget});
        if (!url.error.empty()) {
            HttpResponse refused;
            refused.error = url.error;
            impl->finished.push_back(Impl::Finished{id, std::move(refused)});
        } else {
            long timeoutMs = ToMillis(request.timeoutSeconds);
            // Connecting may not take longer than the whole request: limits of 5 and 10 seconds
            // give 5000 ms for both.
            impl->incoming.push_back(Impl::Job{id, std::move(url.url), url.https, timeoutMs,
                                                std::min(timeoutMs, ToMillis(request.connectTimeoutSeconds)),
                                                request.maxBytes});
        }
    }
    // The address may have been moved into the job by now, but error and logTarget are still
    // intact.
    if (url.error.empty()) {
        Log::Debug(kTag, "GET " + url.logTarget);
        curl_multi_wakeup(impl->multi.get());
    } else {
        impl->finishedChanged.notify_all();
    }
    return id;
}

// True means the callback will not run. Ids that are unknown, already cancelled or already taken
// by Poll give false.
bool HttpClient::Cancel(uint64_t id) {
    Impl* const impl = started_.load(std::memory_order_acquire);
    if (!impl) return false;
    decltype(impl->waiting)::node_type node;  // destroyed after the lock is released
    {
        std::lock_guard lock(impl->mutex);
        node = impl->waiting.extract(id);
        if (!node) return false;
        auto queued = std::find_if(impl->incoming.begin(), impl->incoming.end(),
                                   [id](const Impl::Job& job) { return job.id == id; });
        // The worker has not seen this job yet, so removing it is enough and no wake-up is needed.
        if (queued != impl->incoming.end()) {
            impl->incoming.erase(queued);
            return true;
        }
        // The job is running or already finished; the worker sorts out which.
        impl->cancelledInFlight.push_back(id);
    }
    curl_multi_wakeup(impl->multi.get());
    return true;
}

// Runs the callbacks on the calling thread and returns how many replies were delivered, including
// those without a callback.
size_t HttpClient::Poll() {
    Impl* const impl = started_.load(std::memory_order_acquire);
    if (!impl) return 0;
    size_t batch = 0;
    {
        std::lock_guard lock(impl->mutex);
        // The count is fixed up front. A callback that requests a bad address adds a finished
        // reply at once, and without this limit it could keep the loop going forever.
        batch = impl->finished.size();
    }
    size_t ran = 0;
    for (size_t i = 0; i < batch; ++i) {
        Impl::Finished done;
        decltype(impl->waiting)::node_type node;
        {
            // Taken one at a time so that a callback cancelling another request stops it even when that
            // request finished in the same batch.
            std::lock_guard lock(impl->mutex);
            // A callback may call Poll itself and empty the queue before this loop is through.
            if (impl->finished.empty()) break;
            done = std::move(impl->finished.front());
            impl->finished.pop_front();
            // Removed before the callback runs, so inside it Pending no longer counts this request
            // and Cancel returns false for it.
            node = impl->waiting.extract(done.id);
        }
        // Cancelled after its reply was queued.
        if (!node) continue;
        const Impl::Waiting& waiting = node.mapped();
        if (!done.response.ok) {
            std::string target = waiting.logTarget.empty() ? std::string() : " " + waiting.logTarget;
            Log::Warning(kTag, "GET" + target + " failed: " + done.response.error);
        }
        ++ran;
        // No lock is held here, so the callback can call Get, Cancel or Poll without a deadlock.
        if (waiting.onDone) waiting.onDone(done.response);
    }
    return ran;
}

// Counts requests that are queued, running, or finished but not yet delivered by Poll.
size_t HttpClient::Pending() const {
    Impl* const impl = started_.load(std::memory_order_acquire);
    if (!impl) return 0;
    std::lock_guard lock(impl->mutex);
    return impl->waiting.size();
}

// Returns true once nothing is pending and false when time runs out; callbacks run on the calling
// thread.
bool HttpClient::PollUntilIdle(double realSecondsMax) {
    using Clock = std::chrono::steady_clock;
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(std::clamp(realSecondsMax, 0.0, 24.0 * 60 * 60)));
    for (;;) {
        // Comes before the deadline check, so even a limit of 0 delivers the replies that are
        // ready.
        Poll();
        if (Pending() == 0) return true;
        auto now = Clock::now();
        if (now >= deadline) return false;
        // Not null here: Pending gives 0 before the first Get, and the loop would have returned.
        Impl* const impl = started_.load(std::memory_order_acquire);
        std::unique_lock lock(impl->mutex);
        // Capped at 5 ms because Cancel does not signal this condition: if another thread cancels
        // the last request, the next round notices through Pending.
        impl->finishedChanged.wait_until(lock, std::min(deadline, now + std::chrono::milliseconds(5)),
                                          [impl] { return !impl->finished.empty(); });
    }
}

}  // namespace engine
