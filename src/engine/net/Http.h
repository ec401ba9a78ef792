#pragma once

#include "engine/core/Service.h"
#include "engine/core/Signal.h"
#include "engine/net/Form.h"

#include <memory>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url; // http or https; redirections are not followed
    std::string body;
    std::string contentType = "application/x-www-form-urlencoded; charset=UTF-8";
};

struct HttpResult {
    int status = 0;    // 0 if no answer came
    std::string error; // empty if the status is from 200 to 299

    bool ok() const { return error.empty(); }
};

// One POST. It goes on a little in each tick and never makes one wait; dropping it abandons it.
// `onDone` comes in a later tick, whatever the outcome, and may drop the handle. The body of the
// answer is discarded.
class [[nodiscard]] HttpPost {
public:
    using Handler = std::function<void(const HttpResult&)>;

    HttpPost() = default;
    explicit HttpPost(const HttpRequest& request, Handler onDone = {});

    // True until it is done.
    explicit operator bool() const;

private:
    friend class Http;
    struct Transfer;
    std::shared_ptr<Transfer> _transfer;
};

// Carries the posts of a run. It costs nothing until the first one.
class Http : public Service<Http> {
private:
    friend class HttpPost;
    class Session;

    std::shared_ptr<Session> session();

    // Shared with the transfers, whose handles may be dropped after this has gone.
    std::shared_ptr<Session> _session;
    Connection _polling;
};

} // namespace engine
