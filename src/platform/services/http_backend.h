#pragma once

#include <memory>
#include <string>

#include "platform/services/backend.h"

namespace platform {

class HttpClient;

/// The backend reached by JSON over HTTP, as docs/protocol.md describes.
class HttpBackend final : public Backend {
public:
    HttpBackend(HttpClient& http, std::string baseUrl, std::string titleId);

    [[nodiscard]] std::string titleId() const override { return titleId_; }

    void login(const std::string& titleId, const std::string& customId, OnResult<Account>, OnError) override;
    void setDisplayName(const std::string& name, OnDone, OnError) override;
    void readTime(OnResult<double>, OnError) override;
    void readTitleData(OnResult<Fields>, OnError) override;
    void readUserData(OnResult<Fields>, OnError) override;
    void writeUserData(const Fields& data, OnDone, OnError) override;
    void writeEvent(const std::string& name, const Json& body, OnResult<std::string>, OnError) override;
    void writeStatistics(const Statistics& statistics, OnDone, OnError) override;
    void readLeaderboard(const std::string& statistic, int start, int count, OnResult<Leaderboard>, OnError) override;
    void readLeaderboardAroundPlayer(const std::string& statistic, int count, OnResult<Leaderboard>, OnError) override;

private:
    /// `read` turns the reply into a result, or into none when it has the wrong shape.
    template <class Read, class Deliver>
    void call(std::string_view name, Json request, Read read, Deliver deliver, OnError onError);
    void command(std::string_view name, Json request, OnDone onDone, OnError onError);

    HttpClient& http_;
    std::string baseUrl_;
    std::string titleId_;
    /// Shared with the logins in flight, which may outlive the client.
    std::shared_ptr<std::string> ticket_ = std::make_shared<std::string>();
};

}  // namespace platform
