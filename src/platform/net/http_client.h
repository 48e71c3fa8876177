#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/fields.h"
#include "platform/scene/service.h"

namespace platform {

class Json;

struct HttpResponse {
    /// 0 when nothing answered.
    int status = 0;
    /// UTF-8, converted if the reply names another charset. A byte-order mark is kept.
    std::string body;
    /// Why no whole reply came; empty when one did, whatever its status.
    std::string error;

    [[nodiscard]] bool ok() const { return error.empty() && status / 100 == 2; }
};

struct FilePart {
    std::string field;
    std::string fileName;
    std::string bytes;
};

/// HTTP that never blocks a frame. Each request is answered exactly once, in a later frame, unless the client is
/// destroyed first. Certificates are verified, plain http is for loopback only, and redirects are not followed.
/// While Device::networkReachable is false every request fails, also those in flight.
class HttpClient final : public Service {
public:
    using OnResponse = std::function<void(const HttpResponse&)>;

    /// Real seconds.
    static constexpr double kTimeout = 15;
    static constexpr std::size_t kLargestReply = std::size_t{4} * 1024 * 1024;

    /// The client that exists.
    static inline HttpClient* inst = nullptr;

    HttpClient();
    ~HttpClient() override;

    void get(const std::string& url, OnResponse onResponse);
    void postForm(const std::string& url, const Fields& form, OnResponse onResponse);
    void postMultipart(const std::string& url, const Fields& form, const FilePart& file, OnResponse onResponse);
    void postJson(const std::string& url, const Json& body, OnResponse onResponse);

    /// For frames that run on a virtual clock: blocks until every request has finished, so that the next frame answers
    /// them in the order sent. A request is waited for once, for up to a second of the machine's time.
    void awaitRequests();

private:
    class Transfer;
    struct CleanUp {
        void operator()(void* multi) const;
    };

    void update() override;
    void start(std::unique_ptr<Transfer> transfer);
    void advanceTransfers();

    std::unique_ptr<void, CleanUp> multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
