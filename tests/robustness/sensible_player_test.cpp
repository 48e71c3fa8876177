#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/inspect.h"
#include "robustness/robust_game.h"

namespace {

/// A window of a journey, and the journey's commands up to the point where it shows.
struct Opening {
    std::string name;
    std::string commands;

    friend void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.name; }
};

/// The first game of a journey, with its steps.
std::string firstGameOf(std::string_view journey) {
    std::ifstream file(fmt::format("{}/{}.play", QUENVALE_JOURNEYS, journey));
    std::string commands;
    for (std::string line; std::getline(file, line) && !line.starts_with("# run");) {
        if (line.starts_with("# include ")) {
            commands += preparedSave(std::string_view(line).substr(10));
        } else if (!line.starts_with('#')) {
            commands.append(line).push_back('\n');
        }
    }
    return commands;
}

/// Every window at which `commands` take a screenshot, named after the screenshot.
std::vector<Opening> windowsIn(const std::string& commands) {
    std::vector<Opening> windows;
    std::string before;
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("shot ")) {
            std::string name = line.substr(5, line.find('.') - 5);
            std::ranges::replace_if(
                name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
            windows.push_back({std::move(name), before});
        } else if (line != "quit") {
            before.append(line).push_back('\n');
        }
    }
    return windows;
}

/// The same for steps of the journeys, played one after the other in one game.
std::vector<Opening> windowsOf(std::initializer_list<std::string_view> steps) {
    std::string commands;
    for (const std::string_view step : steps) commands += preparedSave(step);
    return windowsIn(commands);
}

/// The windows of play that the journeys of windows visit, with the games that they begin in.
std::vector<Opening> everyWindow() {
    std::vector<Opening> all;
    for (const auto steps : {std::initializer_list<std::string_view>{"every_window", "battle_windows"},
                             {"quest_windows"},
                             {"ads_windows"},
                             {"review_windows"},
                             {"review_trouble_window"}}) {
        for (Opening& window : windowsOf(steps)) all.push_back(std::move(window));
    }
    // The quest that a new dungeon offers.
    for (Opening& window : windowsIn(firstGameOf("quest_after_reset"))) all.push_back(std::move(window));
    return all;
}

class SensiblePlayer : public RobustGame, public testing::WithParamInterface<Opening> {
protected:
    /// Plays as the sensible player, and fails if a window stood in its way for more than a few seconds.
    void expectToAnswerEveryWindow() {
        const platform::Json answer = run("autoplay 20");
        EXPECT_LE(answer["longest_in_windows"].number().value_or(1e9), 6) << "stuck at " << onScreen();
    }
};

TEST_P(SensiblePlayer, AnswersTheWindow) {
    run(GetParam().commands);
    expectToAnswerEveryWindow();
}

INSTANTIATE_TEST_SUITE_P(Each, SensiblePlayer, testing::ValuesIn(everyWindow()),
                         [](const auto& info) { return info.param.name; });

/// A player with an item waiting in the red chest and a ten-minute quest under way.
class CoveredWindow : public SensiblePlayer {
protected:
    CoveredWindow() {
        run(R"(put viroD81?tag=activeData int 2
               put viroD81?tag=bfo25 int[] [160,0,2,0,45,0,0,0,149,98]
               put viroD73?tag=NotGetItemFloor int[] [109,119]
               put kuesutoOn double[] [0,1,0,1,1799999940,1799999990,600,45,0,-1,-1,-1]
               put kuriaLine int[] [20,40,60,90,130]
               put housyuKurisutaru int[] [2,1,1,0,2]
               put housyuRedTkarabakoTimes int[] [0,1,0,2,1]
               put housyuRedTkarabakoFloor int[] [0,250,0,310,460])");
        start();
        run("wait 4.5\n tap \"red chest\"\n wait 0.6");
    }

    /// The frontmost button of that name.
    static std::optional<platform::UiItem> button(std::string_view name) {
        const std::vector<platform::UiItem> items = platform::inspectUi();
        const auto found = std::find_if(items.rbegin(), items.rend(),
                                        [&](const auto& item) { return item.button && item.name == name; });
        return found == items.rend() ? std::nullopt : std::optional(*found);
    }
};

TEST_F(CoveredWindow, TheQuestsEndOverTheItemWindowCoversItsButtons) {
    ASSERT_TRUE(button("close item"));
    EXPECT_FALSE(button("close item")->covered);

    run("sleep 601\n wait 1\n expect \"The quest is over\"");
    const std::optional<platform::UiItem> covered = button("close item");
    ASSERT_TRUE(covered);
    EXPECT_TRUE(covered->covered);
    run(fmt::format("tap {} {}\n wait 0.5\n expect \"The quest is over\"", covered->rect.center().x,
                    covered->rect.center().y));
    const std::optional<platform::UiItem> answer = button("button 1");
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->covered);
}

TEST_F(CoveredWindow, ThePlayerAnswersTheQuestsEndAndThenTheItem) {
    run("sleep 601\n wait 1\n expect \"The quest is over\"");
    expectToAnswerEveryWindow();
}

}  // namespace
