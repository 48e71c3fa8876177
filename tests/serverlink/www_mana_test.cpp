/*
 * Sends requests through WWWMana, ReWWW and ResultFuncWWW to a loopback server and checks what
 * reaches the server and what reaches the callback. The fixture turns each reply into a string, so
 * a test compares the list of replies with the times at which the server was called. A test sets
 * the server's answer first, then posts, then moves the world on with frames() or wait(), and only
 * after that looks at the results.
 */
#include <fstream>

#include "foundation/debug/debug_func_mana.h"
#include "serverlink/http/result_func_www.h"
#include "serverlink/http/vkr_url.h"
#include "serverlink/link_fixture.h"

namespace {

using platform::Fields;
using testing::ElementsAre;

struct Requests : LinkFixture {
    // A null reply is kept as "nothing", which sets it apart from a reply without pairs, kept as
    // "".
    void keep(const Fields* reply) { replies.push_back(reply ? reply->join() : "nothing"); }
    WWWMana::OnReply keeper() { return std::bind_front(&Requests::keep, this); }

    std::vector<std::string> replies;
};

TEST(ReplyFormat, RegistersKeysAsTheModeSays) {
    const struct {
        const char* body;
        BomIssue mode;
        const char* pairs;
    } cases[] = {
        {"MID=42", BomIssue::None, "MID=42"},
        {"\uFEFFtime=100", BomIssue::FirstKey, "\uFEFFtime=100&time=100"},
        {"x=1&y=2", BomIssue::FirstKey, "x=1&y=2&\uFEFFx=1"},
        {"x=1&y=2", BomIssue::EveryKey, "x=1&y=2&\uFEFFx=1&\uFEFFy=2"},
        {"junk&x=1", BomIssue::FirstKey, "x=1"},
        {"k=x=y&&junk&m=1&m=%20", BomIssue::None, "k=x=y&m=%20"},
        {"<html>", BomIssue::EveryKey, ""},
    };
    for (const auto& [body, mode, pairs] : cases) EXPECT_EQ(WWWMana::parseReply(body, mode).join(), pairs) << body;
}

TEST_F(Requests, GoOutAsFormGetOrMultipart) {
    const auto zip = serverFolder.path() / "report.zip";
    std::ofstream(zip) << "zipped";
    front.answerWith(LoopbackServer::reply("ok=1"));
    WWWMana& www = *WWWMana::inst;

    www.POST(keeper(), VKRURL::url_GetTime.url(), www.GetTempDict(VKRURL::url_GetTime), BomIssue::None);
    frames();
    // Without fields the request goes out as a GET, and the empty callback is allowed, which is
    // why three requests leave only two replies.
    www.POST({}, VKRURL::url_Load.url(), {}, BomIssue::None);
    frames();
    www.POST(keeper(), VKRURL::url_SendMail.url(), {}, zip, "zip5");
    frames();

    const auto requests = front.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].target, "//app_game/common/GetTIME.php");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[2].get_file_value("zip5").content, "zipped");
    EXPECT_THAT(replies, ElementsAre("ok=1", "ok=1&\uFEFFok=1"));
    // The path lies below a regular file, so it cannot exist, and the call throws.
    EXPECT_THROW(www.POST({}, front.url(), {}, zip / "missing", "zip5"), std::runtime_error);
}

TEST_F(Requests, AnswerNothingAtOnceWhileTheDebugSwitchHasTheNetworkOff) {
    debug.isDebugDisabledNet = true;
    WWWMana::inst->POST(keeper(), front.url(), {}, BomIssue::None);
    // With the network off both calls run the callback before they return, so no frame is needed
    // here.
    EXPECT_FALSE(ReWWW(front.url(), 3).POST(keeper()));
    EXPECT_THAT(replies, ElementsAre("nothing", "nothing"));
    // Leaves time for a late or repeated request to show itself.
    wait(5);
    EXPECT_TRUE(front.requests().empty());
}

TEST_F(Requests, RetryAfterGrowingDelaysOnceInTheObjectsLife) {
    answer("/retried", "ok=1", 500);
    ReWWW request(front.url() + "/retried", 5);
    EXPECT_TRUE(request.POST(keeper()));
    wait(2);
    // While a request is under way, a second POST returns false and the first callback stays in
    // place.
    EXPECT_FALSE(request.POST([](const Fields*) { FAIL() << "replaced the callback in flight"; }));
    wait(18);
    EXPECT_THAT(replies, ElementsAre("nothing"));

    EXPECT_TRUE(request.POST(keeper()));
    wait(10);
    // The first POST makes one call and five retries, at gaps of 1, 1.5, 1.9, 2.4 and 5.3 seconds.
    // The second, at 20 seconds, makes a single call, because the retries are already spent.
    EXPECT_THAT(calls("/retried"), madeAt({0, 1, 2.5, 4.4, 6.8, 12.1, 20}));
    EXPECT_THAT(replies, ElementsAre("nothing", "nothing"));
}

// The body "ok" has no pair, so it parses to an empty reply, which still counts as an answer and
// is not retried. The second ReWWW is a temporary that dies at the end of its statement: its
// request reaches the server, but its callback does not run.
TEST_F(Requests, TakeAnEmptyReplyAsFinalAndDieWithTheirOwner) {
    answer("/empty", "ok");
    ReWWW kept(front.url() + "/empty", 3);
    kept.POST(keeper());
    ReWWW(front.url() + "/empty", 3).POST(keeper());
    wait(5);
    EXPECT_EQ(calls("/empty").size(), 2u);
    EXPECT_THAT(replies, ElementsAre(""));
}

// Three asks before the answer lead to one call. The same object and method is given twice yet
// runs once.
TEST_F(Requests, AreSharedByThoseWhoAskMeanwhile) {
    answer("/shared", "done");
    ResultFuncWWW request(front.url() + "/shared", 0);
    request.POST({this, &Requests::keep}, false);
    request.POST({this, &Requests::keep}, true);
    request.POST(
        +[](const Fields* reply) { EXPECT_TRUE(reply); }, true);
    wait(2);
    EXPECT_THAT(calls("/shared"), madeAt({0.5}));
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_FALSE(request.IsNow());
}

TEST_F(Requests, TheDebugPanelLogsTheTestEndpointsReplyOrItsAbsence) {
    auto& panel = app->add<DebugFuncMana>();
    testing::internal::CaptureStderr();
    panel.BUTTON_Debug_NetTest();
    frames();
    front.goDown();
    panel.BUTTON_Debug_NetTest();
    frames();
    // The expression needs both texts in this order: the pair from the first press, then the
    // connection error from the second.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::ContainsRegex("ok:1,.*ネット接続エラー"));
}

}  // namespace
