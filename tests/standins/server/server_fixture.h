#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <string>

#include "platform/host/settings.h"
#include "platform/net/fields.h"
#include "standins/server/local_server.h"
#include "support/online_world.h"
#include "support/temp_store.h"

/// The local server on a virtual clock, as a client sees it.
struct ServerFixture : testing::Test, OnlineWorld {
    struct Answer {
        int status;
        std::string body;
    };

    Answer send(const std::string& path, const std::string& body,
                const char* type = "application/x-www-form-urlencoded") {
        const httplib::Result result = httplib::Client(server->baseUrl()).Post(path, body, type);
        return result ? Answer{result->status, result->body} : Answer{0, {}};
    }

    /// Posts the encoded `fields` after the request key that `keyName` names.
    Answer post(const std::string& path, const std::string& keyName, const std::string& fields = {}) {
        return send(path, "s_key=" + platform::Settings::text("request_keys." + keyName) + "&" + fields);
    }

    void restart() { server.emplace(folder.path()); }

    TempFolder folder;
    std::optional<standins::LocalServer> server{folder.path()};
};
