/*
 * Runs one line of text as one command against a Playtest. interpret takes the first word, finds
 * it in kCommands and calls the function beside it with a Call, through which the command reads
 * its remaining arguments in order and adds its results to the answer. A command reports trouble
 * by throwing Failure, which interpret turns into an answer with ok false; other exceptions pass
 * through to the caller. What lasts from one line to the next lives in the playtest, the current
 * SaveStore and platform globals, not here.
 */
#include "playtest/interpreter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "app/local_services.h"
#include "platform/host/device.h"
#include "platform/log.h"
#include "platform/render/frame.h"
#include "platform/scene/world.h"
#include "platform/ui/inspect.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "play/units/my_manager.h"
#include "playtest/arguments.h"
#include "playtest/autoplay.h"
#include "playtest/monkey.h"
#include "playtest/playtest.h"
#include "playtest/stored_json.h"
#include "save/records/data_v_iro81_wrapper.h"

namespace playtest {
namespace {

using platform::Json;
using platform::SaveStore;

/// What a command works with.
struct Call {
    // All three refer to objects that interpret owns or was given, so copies of a Call share one
    // argument position and one answer, and none may be kept after the command returns.
    Playtest& test;
    Arguments& arguments;
    Json& answer;
};

// Any failed status but Missing is reported as damaged. The throw ends the command, so callers
// only ever get a value that was really read.
platform::StoredValue stored(std::string_view id) {
    auto found = SaveStore::current().read(id);
    if (!found)
        throw Failure(
            fmt::format("{} is {}", id, found.status == platform::ReadStatus::Missing ? "missing" : "damaged"));
    return std::move(found.value);
}

void put(Call call) {
    if (call.test.launched()) throw Failure("put must come before launch");
    const std::string_view id = call.arguments.word();
    const std::string_view type = call.arguments.word();
    if (!SaveStore::current().write(id, fromJson(type, call.arguments.json()))) {
        throw Failure(fmt::format("cannot write {}", id));
    }
}

void tap(Call call) {
    // Quotes choose the meaning: tap "OK" is passed on as text, and anything unquoted is read as a
    // point.
    if (call.arguments.nextIsQuoted()) {
        call.test.tap(call.arguments.text());
    } else {
        call.test.tap(call.arguments.point());
    }
}

void drag(Call call) {
    // Each point gets a statement of its own because C++ does not fix the order in which a call's
    // arguments are evaluated; read inside the call, from and to could be swapped.
    const platform::Vec2 from = call.arguments.point();
    const platform::Vec2 to = call.arguments.point();
    call.test.drag(from, to, call.arguments.seconds());
}

void ui(Call call) {
    Json::Array items;
    for (const platform::UiItem& item : platform::inspectUi()) {
        const auto [x, y, width, height] = item.rect;
        // Rounds to whole numbers, halves away from zero, so an x of 10.5 is listed as 11.
        const Json::Array rect{std::lround(x), std::lround(y), std::lround(width), std::lround(height)};
        Json& entry = items.emplace_back(Json::object({{"name", item.name}, {"text", item.text}, {"rect", rect}}));
        // Flags are written only when true, so a reader must take an absent one as false.
        if (item.disabled) entry.set("disabled", true);
        if (item.covered) entry.set("covered", true);
        if (item.overflow) entry.set("overflow", true);
        if (item.missing) entry.set("missing", true);
    }
    call.answer.set("items", std::move(items));
}

void expect(Call call) {
    if (call.arguments.nextIsQuoted()) {
        const std::string text = call.arguments.text();
        if (!call.test.shows(text)) throw Failure(fmt::format("no label contains \"{}\"", text));
        return;
    }
    const std::string_view id = call.arguments.word();
    // The record is read before the expected value is parsed, so a missing or damaged id fails
    // with its own message whatever follows on the line.
    const Json value = toJson(stored(id));
    if (value != call.arguments.json()) throw Failure(fmt::format("{} is {}", id, value.dump()));
}

/// Fails on the labels that are cut off or outside their box (`overflow`), or that lack a glyph or a text row
/// (`missing`).
void expectNoFault(bool overflow) {
    // Gathers the faulty labels before failing, so that one answer names them all, as in:
    // overflow: title "Dungeon".
    std::string faulty;
    for (const platform::UiItem& item : platform::inspectUi()) {
        if (overflow ? item.overflow : item.missing) faulty += fmt::format(" {} \"{}\"", item.name, item.text);
    }
    if (!faulty.empty()) throw Failure(fmt::format("{}:{}", overflow ? "overflow" : "missing", faulty));
}

// The bare words overflow and missing ask `ui`'s flags; any other text is looked for on the labels.
void expectNo(Call call) {
    // Asked before text() reads the argument, as the question concerns the next one. expect-no
    // missing checks the flags, while expect-no "missing" searches the labels for that word.
    const bool quoted = call.arguments.nextIsQuoted();
    const std::string text = call.arguments.text();
    if (!quoted && (text == "overflow" || text == "missing")) return expectNoFault(text == "overflow");
    if (call.test.shows(text)) throw Failure(fmt::format("a label contains \"{}\"", text));
}

void shot(Call call) {
    const std::string file = call.arguments.text();
    if (!platform::screenshot(file)) throw Failure("cannot write " + file);
}

void stats(Call call) {
    const Playtest::FrameTimes times = call.test.takeFrameTimes();
    // Without a hub, floor, units and enemies are left out of the answer; errors and frame times
    // are given either way.
    if (const MainGame* hub = MainGame::inst) {
        call.answer.set("floor", DataVIro81Wrapper::bestFloor()).set("units", hub->myMana->unitsAlive());
        call.answer.set("enemies", hub->enemyFloorMana->enemiesPresent());
    }
    call.answer.set("errors", platform::Log::exceptionCount());
    call.answer.set("frames", times.count).set("frame_ms_mean", times.mean).set("frame_ms_p99", times.p99);
}

/// Nothing is saved and no destructor runs.
[[noreturn]] void kill(Call call) {
    // Control never returns to the loop that prints the answers, so this command prints its own.
    // The flush by std::endl matters: _Exit need not flush the streams, and buffered output could
    // be lost.
    std::cout << call.answer.dump() << std::endl;
    std::_Exit(platform::Log::exceptionCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

struct Command {
    std::string_view name;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    void (*run)(Call);
};

// The lookup goes from top to bottom and takes the first match, so a name repeated further down
// would never run.
constexpr auto kCommands = std::to_array<Command>({
    {"put", put},
    {"get", [](Call c) { c.answer.set("value", toJson(stored(c.arguments.word()))); }},
    {"launch", [](Call c) { c.test.launch(); }},
    {"wait", [](Call c) { c.test.wait(c.arguments.seconds()); }},
    {"tap", tap},
    {"press", [](Call c) { c.test.press(c.arguments.point()); }},
    {"move", [](Call c) { c.test.move(c.arguments.point()); }},
    {"release", [](Call c) { c.test.release(); }},
    {"drag", drag},
    {"back", [](Call c) { c.test.back(); }},
    {"type", [](Call c) { c.test.type(c.arguments.text()); }},
    {"pause", [](Call c) { c.test.world().setPaused(true); }},
    {"resume", [](Call c) { c.test.world().setPaused(false); }},
    {"blur", [](Call c) { c.test.world().setFocused(false); }},
    {"focus", [](Call c) { c.test.world().setFocused(true); }},
    {"sleep", [](Call c) { c.test.sleep(c.arguments.seconds()); }},
    {"skew", [](Call c) { c.test.clock().addSkew(c.arguments.number()); }},
    {"net",
     [](Call c) {
         // choice gives the position of the word in its list: on is 1 and makes the network
         // reachable, off is 0 and does not.
         platform::Device::networkReachable = c.arguments.choice({"off", "on"}) == 1;
     }},
    {"ads",
     [](Call c) {
         using Outcome = standins::SampleAdNetworks::Outcome;
         // Must keep the same order as the words below, since the word's position is the index
         // here: skip is 1 and picks Outcome::Skip.
         constexpr std::array kOutcomes{Outcome::Reward, Outcome::Skip, Outcome::Fail, Outcome::NoFill};
         c.test.services().ads().setOutcome(kOutcomes[c.arguments.choice({"reward", "skip", "fail", "nofill"})]);
     }},
    {"disk",
     [](Call c) {
         SaveStore::current().setDiskFull(c.arguments.choice({"ok", "full"}) == 1);
     }},
    {"ui", ui},
    {"expect", expect},
    {"expect-no", expectNo},
    {"shot", shot},
    {"stats", stats},
    {"autoplay", [](Call c) { playSensibly(c.test, c.arguments.seconds(), c.answer); }},
    {"monkey", [](Call c) { playAtRandom(c.test, c.arguments.seconds()); }},
    {"quit", [](Call c) { c.test.quit(); }},
    {"kill", kill},
});

}  // namespace

Json interpret(Playtest& test, std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string_view name = arguments.word();
        const auto command = std::ranges::find(kCommands, name, &Command::name);
        if (command == kCommands.end()) throw Failure(fmt::format("there is no command {}", name));

        // Starts as a success, so a command with nothing to tell can leave it alone.
        Json answer = Json::object({{"ok", true}});
        command->run({test, arguments, answer});
        return answer;
    } catch (const Failure& failure) {
        // Builds a new object, so fields that the command had already set are dropped. What it did
        // to the game before throwing is not undone.
        return Json::object({{"ok", false}, {"error", failure.what()}});
    }
}

}  // namespace playtest
