/*
 * Puts a server between the game and the local server which gives hostile replies in turn with
 * real ones, and checks that the game stays playable. The fixture points four server roles at it
 * before the game starts, and each parameter supplies one bad form reply and one bad JSON reply.
 * The test then walks through the rankings and a bug report, plays at random, and finally checks
 * the recorded paths to prove that the listed endpoints were called.
 */
#include <gmock/gmock.h>

#include <map>
#include <mutex>
#include <set>

#include "platform/host/settings.h"
#include "platform/ui/inspect.h"
#include "robustness/robust_game.h"
#include "standins/server/local_server.h"
#include "support/loopback_server.h"

namespace {

/// What a broken or hostile host may send, as a reply of the game's servers and as one of the backend.
struct Hostility {
    const char* name;
    std::string form;
    std::string json;
};

void PrintTo(const Hostility& hostility, std::ostream* out) {
    *out << hostility.name;
}

const std::string kMark = "\xEF\xBB\xBF";

/// Every key that some reply is read for, each with a value that it cannot have.
const std::string kWrongTypes =
    "time=yesterday&kupdtime=[1]&kupdvar={}&MID=abc&NID=1.5&ok&outstr=[a:b,1:x,:,2::3]&sdata=%%%&massage=1&messageID=x"
    "&messageHyouziTImes=-5&massageButton=9&massageButtonNO=x&massageURL=javascript:alert(1)&newApp=x&newAppURL=file://"
    "/"
    "&nativeAdOn=x&nAdOnNA=-1&nAdNAPT=1e30&rebyuOn=-1&netK1=ftp://x&netK2=&netK3=http://a/GetTIME.php&reBugHoukoku=x"
    "&baGogl=x&dougaZEB=-1e30&dougaOrla=x";
// This parses as JSON, so it gets past the parser and reaches the code that reads single fields
// with the wrong type.
const std::string kWrongJson =
    R"({"ticket":5,"accountId":[],"entityId":{},"entityType":null,"displayName":7,"lastLoginTime":"x","data":"text",)"
    R"("time":"now","entries":"none","ok":"yes","eventId":[]})";

const std::vector<Hostility>& hostilities() {
    // Built once, on the first call, from the strings above. The garbage entries pass their
    // lengths, 16 and 5 bytes, because they hold zero bytes at which a plain C string would end.
    // The shift 5 << 20 gives 5242880 characters, and 3 << 20 gives 3145728.
    static const std::vector<Hostility> all = {
        {"Garbage", std::string("\xff\xfe\x00\x01=&&==&\x80\xc0time", 16), std::string("\xff\x00{[\"", 5)},
        {"Html", "<html lang=en><body>Sign in &amp; <a href=\"?time=1\">browse</a></body></html>",
         "<html><body>502 Bad Gateway</body></html>"},
        {"Huge", std::string(5 << 20, '7'), "[" + std::string(5 << 20, '[')},
        {"JustBelowTheCap", "time=1800000100&outstr=[" + std::string(3 << 20, '1') + ":1]",
         R"({"ticket":")" + std::string(3 << 20, 't') + "\"}"},
        {"WrongTypes", kWrongTypes, kWrongJson},
        {"NotFinite", "time=NaN&kupdtime=inf&kupdvar=-inf&MID=1e999&NID=nan&outstr=[1e999:NaN]&dougaZEB=inf",
         R"({"time":1e999,"ticket":"t","accountId":"a","entries":[{"position":1e999,"value":-1e999}]})"},
        {"Extremes",
         "time=-9e18&kupdtime=9e18&kupdvar=2147483648&MID=-1&NID=99999999999999999999&outstr=[2147483647:2147483647,"
         "-2147483648:2147483647]&messageHyouziTImes=2147483647&nativeAdOn=1&nAdOnNA=2147483647",
         R"({"time":-9e18,"ticket":"","accountId":"","lastLoginTime":9e300,"data":{"Kinsi":"1","AD":"{"}})"},
        {"MissingKeys", "nothing=here", "{}"},
        {"ByteOrderMark", kMark + "time=1800000100&kupdtime=0&kupdvar=0&MID=5&NID=7&ok=1&outstr=[1:2]",
         kMark + R"({"ticket":"t","accountId":"a","time":1800000100})"},
    };
    return all;
}

struct HostileServer : RobustGame, testing::WithParamInterface<Hostility> {
    // The members are already constructed when this body runs, so the server has its address. The
    // roles must be set before a test starts the game.
    HostileServer() {
        for (const char* role : {"servers.game", "servers.time", "servers.cloud", "servers.backend"})
            platform::Settings::set(role, server.url());
    }

    /// Whatever a reply has put in the way, such as a message.
    void tapIfShown(const char* word, double wait) {
        // A word counts as shown when the game reports it or when an item of the interface has
        // exactly that name. If neither holds, the tap is skipped and the script goes on, because
        // a hostile reply may have kept the button away.
        if (game.shows(word) ||
            std::ranges::any_of(platform::inspectUi(), [&](const auto& item) { return item.name == word; }))
            run(fmt::format("tap \"{}\"", word));
        // Waits whether or not there was a tap, so that a reply under way has time to arrive.
        game.wait(wait);
    }

    std::set<std::string> paths() {
        // The set drops repeated requests, since only whether a path was called matters here.
        std::set<std::string> seen;
        for (const httplib::Request& request : server.requests()) seen.insert(request.path);
        return seen;
    }

    /// Every first, third, fifth... request to a path gets the hostile reply, and the others the local server's answer,
    /// so that the game gets far enough to call every endpoint, and each of them is hostile to it.
    void answer(const httplib::Request& request, httplib::Response& response) {
        // The HTTP server may answer on several threads at once, so the counter map needs the
        // lock. It is released before the request is passed on, so a slow local answer holds up no
        // other request.
        std::unique_lock lock(mutex);
        // A path seen for the first time starts at 0, so its counts 0, 1, 2 give hostile, real,
        // hostile. Each path counts for itself, however the calls to different paths are mixed.
        const bool hostile = asked[request.path]++ % 2 == 0;
        lock.unlock();
        const bool backend = request.path.starts_with("/backend/");
        if (hostile) {
            // Paths under /backend/ get the JSON form and the others the plain text one, so the
            // hostile content fits the kind of reply expected there.
            return response.set_content(backend ? GetParam().json : GetParam().form,
                                        backend ? "application/json" : "text/plain");
        }
        const auto type = request.get_header_value("Content-Type");
        // Passes the path, body and content type on to the local server. If that gives no result,
        // the response is left as it came.
        if (const auto result = httplib::Client(local.baseUrl()).Post(request.path, request.body, type)) {
            response.status = result->status;
            response.set_content(result->body, result->get_header_value("Content-Type"));
        }
    }

    TempFolder serverFolder;
    // The order of these members matters. The local server needs its folder, and the handler of
    // the last member uses the local server, the mutex and the map. Declared last, the loopback
    // server starts after them and is destroyed before them.
    standins::LocalServer local{serverFolder.path()};
    std::mutex mutex;
    std::map<std::string, int> asked;
    LoopbackServer server{
        [this](const httplib::Request& request, httplib::Response& response) { answer(request, response); }};
};

TEST_P(HostileServer, EveryEndpointGetsItAndTheGameStaysPlayable) {
    // The save is prepared first, then edited, and only then does the game start and read it.
    prepare("middle");
    // High enough for the rankings, with a run time of its own.
    run("put irana/viroD284?tag=FloorTime int[] [1234]");
    run("put viroD81?tag=gei double[] "
        "[-1,31,-1,-1,0,0,650,-1,-1,-1,-1,-1,-1,-1,-1,0,0,0,1,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]");
    start();
    run("wait 15");
    expectToLeaveEveryWindow();
    // The rankings, and a bug report, which only go out on request.
    for (const char* word : {"options", "rankings", "Close", "ranking tab 1"}) tapIfShown(word, 4);
    // Whatever the rankings left open has to go, or the options button could not be reached again.
    expectToLeaveEveryWindow();
    for (const char* word : {"options", "bug report"}) tapIfShown(word, 0.5);
    run("tap 270 400\n type Hello");
    tapIfShown("send", 4);
    expectToLeaveEveryWindow();
    // Random play, then ten minutes asleep and some time awake, gives the game further occasions
    // to call its servers.
    run("monkey 40\n sleep 600\n wait 20");
    expectToLeaveEveryWindow();

    // The first request to a path gets the hostile reply, so a path in this set has been hostile
    // at least once. Paths are compared as exact strings, double slashes included, and further
    // paths do no harm.
    EXPECT_THAT(paths(), testing::IsSupersetOf<std::string>({
                             "//app_game/common/GetTIME.php",
                             "//app_game/quenvale/var181/Info.php",
                             "/quenvale/var181/GetMID_WriteRead.php",
                             "/quenvale/var176/GetNID.php",
                             "/quenvale/var181/PlayerDataAndPlayer_Write.php",
                             "/quenvale/var206/Ranking1_Read.php",
                             "/app_game/quenvale/var160/sendMail.php",
                             "/backend/login",
                             "/backend/display-name",
                             "/backend/time",
                             "/backend/title-data",
                             "/backend/user-data/read",
                             "/backend/user-data/write",
                         }));
}

INSTANTIATE_TEST_SUITE_P(Robustness, HostileServer, testing::ValuesIn(hostilities()),
                         [](const auto& hostility) { return std::string(hostility.param.name); });

}  // namespace
