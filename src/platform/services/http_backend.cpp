/*
 * Turns each backend call into a JSON post and its reply into either a typed result or an Error.
 * Requests pass through call(), where a reader checks the shape of the reply; command() wraps it
 * for requests that are answered by a mere confirmation. A successful login stores a ticket, which
 * call() then adds to later requests, so calls that need the account have to follow the login's
 * answer.
 */
#include "platform/services/http_backend.h"

#include <fmt/format.h>

#include "platform/net/http_client.h"

namespace platform {
namespace {

struct Login {
    std::string ticket;
    Backend::Account account;
};

// Only the ticket and the account id are required. Other fields fall back to empty or 0, while a
// missing display name stays none.
std::optional<Login> loginIn(const Json& reply) {
    Login login{.ticket = reply["ticket"].string().value_or(""),
                .account = {.accountId = reply["accountId"].string().value_or(""),
                            .entityId = reply["entityId"].string().value_or(""),
                            .entityType = reply["entityType"].string().value_or(""),
                            .displayName = reply["displayName"].string(),
                            .lastLoginTime = reply["lastLoginTime"].number().value_or(0)}};
    if (login.ticket.empty() || login.account.accountId.empty()) return std::nullopt;
    return login;
}

std::optional<double> timeIn(const Json& reply) {
    return reply["time"].number();
}

std::optional<std::string> eventIdIn(const Json& reply) {
    return reply["eventId"].string();
}

// One value that is not a string rejects the whole reply, so a caller never gets part of the data.
// An empty object is a valid, empty result.
std::optional<Fields> dataIn(const Json& reply) {
    if (!reply["data"].isObject()) return std::nullopt;
    Fields data;
    for (const auto& [key, value] : reply["data"].members()) {
        const auto text = value.string();
        if (!text) return std::nullopt;
        data.set(key, *text);
    }
    return data;
}

// An entry without a display name is kept with an empty one; an entry without an account id,
// position or value rejects the whole board.
std::optional<Backend::Leaderboard> leaderboardIn(const Json& reply) {
    if (!reply["entries"].isArray()) return std::nullopt;
    Backend::Leaderboard entries;
    for (const Json& entry : reply["entries"].items()) {
        const auto accountId = entry["accountId"].string();
        const auto position = entry["position"].int32();
        const auto value = entry["value"].int32();
        if (!accountId || !position || !value) return std::nullopt;
        entries.push_back({*accountId, entry["displayName"].string().value_or(""), *position, *value});
    }
    return entries;
}

// A transport error wins over anything in the body. Otherwise the server's own code and message
// are used, with defaults for a reply that has none: status 200 with an unexpected shape and no
// error field gives {200, "BadReply", ...}.
Backend::Error errorIn(const HttpResponse& response, const Json& reply) {
    if (!response.error.empty()) return {response.status, "ConnectionError", response.error};
    return {response.status, reply["error"].string().value_or("BadReply"),
            reply["message"].string().value_or("The reply could not be read")};
}

// Serves both Fields and Statistics, since each can be walked as pairs of key and value.
Json objectOf(const auto& pairs) {
    return Json::Object(pairs.begin(), pairs.end());
}

}  // namespace

HttpBackend::HttpBackend(HttpClient& http, std::string baseUrl, std::string titleId)
    : http_(http), baseUrl_(std::move(baseUrl)), titleId_(std::move(titleId)) {
    // call() adds its own slash, so a base ending in one would give "base//backend/time". Only a
    // single slash is dropped.
    if (baseUrl_.ends_with('/')) baseUrl_.pop_back();
}

// Posts `request` and later calls exactly one of `deliver` and `onError`. The ticket is read now,
// not when the reply comes.
template <class Read, class Deliver>
void HttpBackend::call(std::string_view name, Json request, Read read, Deliver deliver, OnError onError) {
    if (!ticket_->empty()) request.set("ticket", *ticket_);
    // The lambda copies what it needs and uses no member, so it does not hold `this` and can run
    // after the client is gone.
    http_.postJson(fmt::format("{}/backend/{}", baseUrl_, name), request, [=](const HttpResponse& response) {
        const Json reply = Json::parse(response.body).value_or(Json());
        // Both tests are needed: a failed status may carry a well-shaped body, and a good status
        // may carry a wrong one.
        if (const auto result = read(reply); response.ok() && result) {
            deliver(*result);
        } else {
            onError(errorIn(response, reply));
        }
    });
}

// Succeeds only when the reply says "ok": true; anything else, also a missing field, ends in
// onError. The bool exists just to give call() a result to deliver.
void HttpBackend::command(std::string_view name, Json request, OnDone onDone, OnError onError) {
    const auto confirmed = [](const Json& reply) { return reply["ok"] == true ? std::optional(true) : std::nullopt; };
    call(
        name, std::move(request), confirmed, [onDone](bool) { onDone(); }, std::move(onError));
}

void HttpBackend::login(const std::string& titleId, const std::string& customId, OnResult<Account> onResult,
                        OnError onError) {
    // The ticket is stored before onResult runs, so that requests made inside it already carry the
    // new one. A failed login leaves the previous ticket in place.
    const auto keepTicket = [ticket = ticket_, onResult](const Login& login) {
        *ticket = login.ticket;
        onResult(login.account);
    };
    call("login", Json::object({{"titleId", titleId}, {"customId", customId}}), loginIn, keepTicket, onError);
}

void HttpBackend::setDisplayName(const std::string& name, OnDone onDone, OnError onError) {
    command("display-name", Json::object({{"name", name}}), onDone, onError);
}

void HttpBackend::readTime(OnResult<double> onResult, OnError onError) {
    call("time", Json::object(), timeIn, onResult, onError);
}

void HttpBackend::readTitleData(OnResult<Fields> onResult, OnError onError) {
    call("title-data", Json::object(), dataIn, onResult, onError);
}

void HttpBackend::readUserData(OnResult<Fields> onResult, OnError onError) {
    call("user-data/read", Json::object(), dataIn, onResult, onError);
}

void HttpBackend::writeUserData(const Fields& data, OnDone onDone, OnError onError) {
    // The fields are nested under "data", so a key named "ticket" cannot collide with the
    // request's own.
    command("user-data/write", Json::object({{"data", objectOf(data)}}), onDone, onError);
}

void HttpBackend::writeEvent(const std::string& name, const Json& body, OnResult<std::string> onResult,
                             OnError onError) {
    Json request = Json::object({{"name", name}});
    if (!body.isNull()) request.set("body", body);
    call("event", request, eventIdIn, onResult, onError);
}

void HttpBackend::writeStatistics(const Statistics& statistics, OnDone onDone, OnError onError) {
    command("statistics", Json::object({{"statistics", objectOf(statistics)}}), onDone, onError);
}

void HttpBackend::readLeaderboard(const std::string& statistic, int start, int count, OnResult<Leaderboard> onResult,
                                  OnError onError) {
    call("leaderboard/top", Json::object({{"statistic", statistic}, {"start", start}, {"count", count}}), leaderboardIn,
         onResult, onError);
}

void HttpBackend::readLeaderboardAroundPlayer(const std::string& statistic, int count, OnResult<Leaderboard> onResult,
                                              OnError onError) {
    call("leaderboard/around", Json::object({{"statistic", statistic}, {"count", count}}), leaderboardIn, onResult,
         onError);
}

}  // namespace platform
