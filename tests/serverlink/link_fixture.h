#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/debug/debug_mana.h"
#include "platform/host/settings.h"
#include "platform/log.h"
#include "platform/services/http_backend.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "serverlink/http/www_mana.h"
#include "serverlink/play_loop.h"
#include "standins/server/local_server.h"
#include "support/loopback_server.h"
#include "support/online_world.h"
#include "support/temp_store.h"

/// A fresh save and the game's HTTP client, which reaches the local server through a front that tests can break.
struct LinkFixture : testing::Test, OnlineWorld, PlayLoop {
    struct Call {
        double at;  ///< Seconds since the start of the test.
        std::string body;

        [[nodiscard]] platform::Fields form() const { return platform::Fields::decode(body); }
    };

    LinkFixture() {
        for (const char* role : {"servers.game", "servers.time", "servers.cloud"})
            platform::Settings::set(role, front.url());
        platform::Backend::inst = &backend;
        PlayLoop::inst = this;
        DebugMana::inst = &debug;
        DataVIro81Wrapper::dataLoad_dataRefactoring();
    }

    ~LinkFixture() override { EXPECT_EQ(platform::Log::exceptionCount(), 0); }

    /// Adds components to the running app, and wakes them.
    template <class... Components>
    void add() {
        (app->add<Components>(), ...);
    }

    /// Destroys all components, lets `seconds` pass, and starts over with the same save.
    void relaunchAfter(double seconds) {
        app->destroy();
        frames();
        clock.advance(seconds);
        app = &root().addChild("app");
        add<WWWMana>();
    }

    /// Passes requests on to the local server, but for those whose path ends in `ending`.
    LoopbackServer::Handler localServerExcept(std::string ending = {}, LoopbackServer::Handler handler = {}) {
        return [=, this](const httplib::Request& request, httplib::Response& response) {
            note(request);
            if (handler && request.path.ends_with(ending)) return handler(request, response);
            const auto type = request.get_header_value("Content-Type");
            if (const auto result = httplib::Client(local.baseUrl()).Post(request.path, request.body, type)) {
                LoopbackServer::reply(result->body, result->status)(request, response);
            }
        };
    }

    void answer(std::string ending, std::string body, int status = 200) {
        front.answerWith(localServerExcept(std::move(ending), LoopbackServer::reply(std::move(body), status)));
    }
    void recover() { front.answerWith(localServerExcept()); }

    /// The requests so far whose path ends in `ending`.
    std::vector<Call> calls(std::string_view ending) {
        const std::scoped_lock lock(callsMutex);
        std::vector<Call> found;
        for (const auto& [path, call] : allCalls) {
            if (path.ends_with(ending)) found.push_back(call);
        }
        return found;
    }

    /// Matches calls made at these times, give or take `slack` seconds.
    static auto madeAt(std::initializer_list<double> times, double slack = 0.15) {
        std::vector<testing::Matcher<Call>> each;
        for (const double time : times)
            each.push_back(testing::Field("at", &Call::at, testing::DoubleNear(time, slack)));
        return testing::ElementsAreArray(each);
    }

    friend void PrintTo(const Call& call, std::ostream* out) { *out << call.at << " s: " << call.body; }

    void note(const httplib::Request& request) {
        const std::scoped_lock lock(callsMutex);
        allCalls.push_back({request.path, {clock.steady(), request.body}});
    }

    float TimeSUM() const override { return static_cast<float>(platform::Clock::time()); }
    bool gameStartOn() const override { return playing; }
    void addUPDAction(platform::Delegate<> listener) override { platform::run(everyFrame(std::move(listener))); }

    static platform::Task everyFrame(platform::Delegate<> listener) {
        for (;; listener()) co_await platform::nextFrame();
    }

    TempStore store;
    TempFolder serverFolder;
    standins::LocalServer local{serverFolder.path()};
    std::mutex callsMutex;
    std::vector<std::pair<std::string, Call>> allCalls;
    LoopbackServer front{localServerExcept()};
    platform::HttpBackend backend{http, front.url(), platform::Settings::text("backend.title_id")};

    DebugMana& debug = root().add<DebugMana>();
    platform::Node* app = &root().addChild("app").add<WWWMana>().node();
    bool playing = false;
};
