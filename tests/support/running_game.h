#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/log.h"
#include "platform/scene/world.h"
#include "platform/text/format.h"
#include "playtest/interpreter.h"
#include "playtest/playtest.h"
#include "support/temp_store.h"
#include "support/test_world.h"

/// The real game in an empty folder, driven by playtest commands. An exception anywhere in it fails the test.
class RunningGame : public testing::Test {
protected:
    explicit RunningGame(std::string locale = "en_US", double now = TestWorld::kStart)
        : game({.options = {.dataFolder = folder.path().string()}, .locale = std::move(locale), .now = now}) {}
    ~RunningGame() override { EXPECT_EQ(platform::Log::exceptionCount(), exceptionsBefore_); }

    /// One command a line. Returns the last answer, and ends the test at the first failure.
    platform::Json run(const std::string& commands) {
        platform::Json answer;
        std::istringstream lines(commands);
        for (std::string line; std::getline(lines, line);) {
            if (platform::trimmed(line).empty()) continue;
            answer = playtest::interpret(game, line);
            if (answer["ok"] != true) throw playtest::Failure(line + ": " + answer.dump());
        }
        return answer;
    }

    /// Launches, taps the title and waits until play has begun.
    void start() { run("launch\n wait 2.3\n tap 270 500\n wait 1.5"); }

    /// The first component of that type in the scene, active or not.
    template <class T>
    T& find() {
        if (T* found = findBelow<T>(game.world().root())) return *found;
        throw playtest::Failure("the scene has no such component");
    }

    TempFolder folder;
    playtest::Playtest game;

private:
    /// Those of earlier tests in the same process.
    int exceptionsBefore_ = platform::Log::exceptionCount();

    template <class T>
    static T* findBelow(const platform::Node& node) {
        T* found = node.get<T>();
        for (const auto& child : node.children()) found = found ? found : findBelow<T>(*child);
        return found;
    }
};
