/*
 * Runs HTTP posts on one curl multi handle without waiting for them. Constructing a post sets up
 * its easy handle and adds it to a shared session, made for the first post; the clock's network
 * step then polls the session, which moves the transfers on and calls the completions of those
 * that ended. Each transfer shares ownership of the session, so it can still take its handle out
 * after the service has gone.
 */
#include "engine/net/Http.h"

#include "engine/core/Clock.h"

#include <curl/curl.h>

#include <map>

namespace engine {

namespace {

constexpr long timeoutSeconds = 30;

// Without a write function, curl would write the answer to standard output. Returning less than
// the full size would make the transfer fail.
std::size_t discard(char* /*bytes*/, std::size_t size, std::size_t count, void* /*context*/) {
    return size * count;
}

HttpResult resultOf(CURL* easy, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResult result{.status = static_cast<int>(status)};
    // Curl's own error goes first: a transfer that times out after its headers may have status 200
    // and has still failed.
    if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
    } else if (status / 100 != 2) {
        result.error = "the server answered with status " + std::to_string(status);
    }
    return result;
}

} // namespace

class Http::Session {
public:
    using Completion = std::function<void(CURLcode)>;

    Session() {
        // Never undone: an abandoned name lookup may still be running when the app ends.
        static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = started == CURLE_OK ? curl_multi_init() : nullptr;
        if (!_multi) {
            throw std::runtime_error("HTTP cannot be started");
        }
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { curl_multi_cleanup(_multi); }

    void add(CURL* easy, Completion completion) {
        if (const CURLMcode code = curl_multi_add_handle(_multi, easy); code != CURLM_OK) {
            throw std::runtime_error(curl_multi_strerror(code));
        }
        // Recorded only once curl has accepted the handle, so a throw leaves no entry behind.
        _running[easy] = std::move(completion);
    }

    void remove(CURL* easy) {
        // The map tells whether curl still has the handle, so removal by poll() and again by
        // ~Transfer() is harmless.
        if (_running.erase(easy) > 0) {
            curl_multi_remove_handle(_multi, easy);
        }
    }

    bool running(CURL* easy) const { return _running.contains(easy); }

    void poll() {
        if (_running.empty()) {
            return;
        }
        int count = 0;
        curl_multi_perform(_multi, &count);
        // Removing a transfer also removes its message, so a completion may drop any handle.
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            // The code and the completion are copied out because remove() invalidates the message
            // and erases the map's entry. The transfer no longer counts as running when its
            // completion is called.
            const CURLcode code = message->data.result;
            const Completion completion = _running.at(message->easy_handle);
            remove(message->easy_handle);
            guarded([&] { completion(code); });
        }
    }

private:
    CURLM* _multi = nullptr;
    std::map<CURL*, Completion> _running;
};

// The order of the members matters, as they are destroyed in reverse after the destructor's body:
// the handle leaves the session, then is cleaned up, then the header list that it points to is
// freed, and the session is let go last.
struct HttpPost::Transfer {
    std::shared_ptr<Http::Session> session = Http::current().session();
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr,
                                                                        curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};

    ~Transfer() { session->remove(easy.get()); }
};

HttpPost::HttpPost(const HttpRequest& request, Handler onDone)
    : _transfer(std::make_shared<Transfer>()) {
    const std::string type = "Content-Type: " + request.contentType;
    // An "Expect:" without a value stops curl from adding its own, which can hold a larger body
    // back until the server agrees.
    _transfer->headers.reset(
        curl_slist_append(curl_slist_append(nullptr, type.c_str()), "Expect:"));

    CURL* easy = _transfer->easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _transfer->headers.get());
    // The size must be set before the body, for curl then copies that many bytes, zeros included.
    // Being copied, the body need not outlive the constructor.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, ending a transfer waits for its name lookup.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);

    // The completion holds the bare handle, not the transfer; sharing the transfer would keep it
    // alive in the session after its HttpPost was dropped.
    _transfer->session->add(easy, [easy, onDone = std::move(onDone)](CURLcode code) {
        if (onDone) {
            onDone(resultOf(easy, code));
        }
    });
}

HttpPost::operator bool() const {
    return _transfer && _transfer->session->running(_transfer->easy.get());
}

std::shared_ptr<Http::Session> Http::session() {
    if (!_session) {
        _session = std::make_shared<Session>();
        _polling = Clock::current().step(Step::Network).connect([this] { _session->poll(); });
    }
    return _session;
}

} // namespace engine
