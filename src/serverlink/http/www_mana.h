#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/net/fields.h"
#include "platform/net/http_client.h"
#include "platform/scene/component.h"

struct Endpoint;

/// Which keys of a reply can be found both with and without a leading byte-order mark.
enum class BomIssue { None = 0, FirstKey = 1, EveryKey = 2 };

/// The one client of the game's own servers: a form goes out, and key=value pairs come back. It never retries.
class WWWMana : public platform::Component {
public:
    /// Gets null after any failure or error status. The pairs last only for the call. The callback may be empty, and
    /// one whose object can be destroyed before the reply comes must hold it by a handle.
    using OnReply = std::function<void(const platform::Fields* reply)>;

    static inline WWWMana* inst = nullptr;
    ~WWWMana() override {
        if (inst == this) inst = nullptr;
    }

    /// The shared form, begun afresh with the endpoint's request key.
    platform::Fields& GetTempDict(const Endpoint& endpoint);

    /// Answers in a later frame, or at once while the debug switch has the network off. An empty form goes as a GET.
    void POST(OnReply resFunc, const std::string& url, const platform::Fields& data, BomIssue bomIssue);
    /// Multipart, with the file at `bainariPass` as the field `bainariKey`. Throws when the file cannot be read.
    void POST(OnReply resFunc, const std::string& url, const platform::Fields& data,
              const std::filesystem::path& bainariPass, const std::string& bainariKey);

    [[nodiscard]] static platform::Fields parseReply(std::string_view body, BomIssue bomIssue);
    /// `src` with its leading byte-order mark removed, or with one added if it has none.
    [[nodiscard]] static std::string BomFunc(std::string_view src);

private:
    void onWake() override { inst = this; }

    [[nodiscard]] platform::HttpClient::OnResponse WaitForRequest(OnReply resFunc, BomIssue bomIssue);

    platform::Fields tempDict;
};
