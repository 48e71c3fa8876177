#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/json.h"
#include "platform/net/fields.h"

namespace standins {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    TooLarge = 413,
    Failed = 500
};

/// Thrown by an endpoint to answer with an error status. Whatever it wrote to the database is undone.
struct Refusal {
    Status status;
    std::string reason;
};

/// The value, or a refusal of the request that names the field.
template <class T>
T required(std::optional<T> value, std::string_view field) {
    if (!value) throw Refusal{Status::BadRequest, std::string(field) + " is missing or malformed"};
    return *std::move(value);
}

/// A posted form. Asking for a field that is missing or malformed refuses the request.
struct FormRequest {
    platform::Fields fields;
    /// The contents of the file parts, by field name.
    platform::Fields files;

    [[nodiscard]] std::string text(std::string_view name) const { return required(fields.text(name), name); }
    [[nodiscard]] int integer(std::string_view name) const { return required(fields.integer(name), name); }
    /// A whole number above 0, such as a player id or a MID.
    [[nodiscard]] std::int64_t id(std::string_view name) const;
};

/// The table of endpoints. It knows the two wire formats, but nothing of sockets.
class Router {
public:
    using FormEndpoint = std::function<platform::Fields(const FormRequest&)>;
    using JsonEndpoint = std::function<platform::Json(const platform::Json&)>;

    struct Request {
        std::string path;
        std::string body;
        /// In place of `body`, for a multipart request.
        std::optional<FormRequest> parts;
    };

    struct Reply {
        Status status = Status::Ok;
        std::string contentType;
        std::string body;
    };

    /// `keyName` names the setting in [request_keys] that the form's "s_key" must equal.
    void form(std::string path, const std::string& keyName, FormEndpoint endpoint);
    void json(std::string path, JsonEndpoint endpoint);

    /// Throws `Refusal`.
    [[nodiscard]] Reply answer(const Request& request) const;

    [[nodiscard]] static Reply errorReply(const Refusal& refusal);

private:
    std::map<std::string, std::function<Reply(const Request&)>, std::less<>> endpoints_;
};

}  // namespace standins
