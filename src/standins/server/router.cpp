/*
 * Maps paths to endpoints and translates between the wire formats and the values that endpoints
 * work with. form and json each wrap an endpoint in a function that decodes the body, refuses a
 * bad request and encodes the result, so answer only has to find the path and call it. Refusals
 * leave as exceptions, which the caller turns into a reply with errorReply.
 */
#include "standins/server/router.h"

#include "platform/host/settings.h"
#include "platform/text/format.h"

namespace standins {
namespace {

using platform::Fields;
using platform::Json;

constexpr const char* kText = "text/plain; charset=utf-8";
constexpr const char* kJson = "application/json";

const char* errorCode(Status status) {
    switch (status) {
        case Status::BadRequest: return "BadRequest";
        case Status::Unauthorized: return "NotLoggedIn";
        case Status::Forbidden: return "Forbidden";
        case Status::NotFound: return "NotFound";
        case Status::TooLarge: return "TooLarge";
        default: return "ServerError";
    }
}

}  // namespace

std::int64_t FormRequest::id(std::string_view name) const {
    const auto value = platform::parseInt64(text(name));
    // An empty optional compares as not above 0, so unparsable text, "0" and "-5" are all refused
    // alike.
    return required(value > 0 ? value : std::nullopt, name);
}

void Router::form(std::string path, const std::string& keyName, FormEndpoint endpoint) {
    // The key is read once, at registration; a later change of the setting does not reach this
    // endpoint.
    endpoints_[std::move(path)] = [key = platform::Settings::text("request_keys." + keyName),
                                   endpoint](const Request& request) {
        const FormRequest form = request.parts.value_or(FormRequest{.fields = Fields::decode(request.body)});
        // A missing "s_key" is an empty optional, which equals no string, so it is refused as a
        // wrong one.
        if (form.fields.text("s_key") != key) throw Refusal{Status::Forbidden, "Wrong request key"};
        return Reply{.contentType = kText, .body = endpoint(form).join()};
    };
}

void Router::json(std::string path, JsonEndpoint endpoint) {
    endpoints_[std::move(path)] = [endpoint](const Request& request) {
        const auto body = Json::parse(request.body);
        if (!body || !body->isObject()) throw Refusal{Status::BadRequest, "The body is not a JSON object"};
        return Reply{.contentType = kJson, .body = endpoint(*body).dump()};
    };
}

Router::Reply Router::answer(const Request& request) const {
    std::string_view path = request.path;
    // Drops one slash of a doubled pair, as a base URL with a trailing slash produces:
    // "//quenvale/x" is looked up as "/quenvale/x".
    if (path.starts_with("//")) path.remove_prefix(1);
    const auto endpoint = endpoints_.find(path);
    if (endpoint == endpoints_.end()) throw Refusal{Status::NotFound, "No such endpoint"};
    return endpoint->second(request);
}

Router::Reply Router::errorReply(const Refusal& refusal) {
    // Errors are JSON for form endpoints too.
    return {refusal.status, kJson,
            Json::object({{"error", errorCode(refusal.status)}, {"message", refusal.reason}}).dump()};
}

}  // namespace standins
