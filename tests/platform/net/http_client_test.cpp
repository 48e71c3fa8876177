/*
 * Runs the HTTP client against a server on the loopback address. Requests return at once and their
 * answers come through callbacks, which the fixture collects in one list while it waits for
 * requests and steps the world. The server's own list of requests shows what was really sent, or
 * that nothing was.
 */
#include "platform/net/http_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/host/device.h"
#include "platform/log.h"
#include "support/loopback_server.h"
#include "support/online_world.h"

namespace {

using platform::HttpClient;
using platform::HttpResponse;
using testing::HasSubstr;

/// Sound in every way, but signed by nobody that the system trusts.
std::unique_ptr<httplib::Server> selfSignedServer() {
    // The smart pointers free the key and the certificate on return; the TLS context of the server
    // holds its own references by then.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    // Valid from a minute ago for an hour, so the dates give no reason to reject it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name and the signature uses the certificate's own key, which
    // makes it self-signed. The name pointer belongs to the certificate and must not be freed.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

struct Http : testing::Test, OnlineWorld {
    // The callback holds a pointer to the fixture and copies the response, which may therefore be
    // looked at after the callback has ended.
    HttpClient::OnResponse keep() {
        return [this](const HttpResponse& response) { answers.push_back(response); };
    }

    // Clears old answers first, or the wait would return one of them at once. Even a request that
    // is refused without any network traffic must not call back before get returns, since callers
    // may not be ready for it.
    HttpResponse fetch(const std::string& url) {
        answers.clear();
        http.get(url, keep());
        EXPECT_TRUE(answers.empty()) << "answered inside the call";
        return awaitAnswer();
    }

    // Ends only when a kept answer is in the list, so a request made with keep() must be under
    // way.
    HttpResponse awaitAnswer() {
        while (answers.empty()) {
            http.awaitRequests();
            world.step();
        }
        return answers.back();
    }

    LoopbackServer server{LoopbackServer::reply("\uFEFFok=1")};
    std::vector<HttpResponse> answers;
};

TEST_F(Http, PostsAFormAndKeepsDoubleSlashAndByteOrderMark) {
    http.postForm(server.url() + "//a/b.php", {{"s_key", "k"}, {"text", "a b&c"}}, keep());
    const HttpResponse response = awaitAnswer();
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.body, "\uFEFFok=1");

    const httplib::Request request = server.requests().at(0);
    EXPECT_EQ(request.target, "//a/b.php");
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.body, "s_key=k&text=a+b%26c");
}

TEST_F(Http, PostsFieldsAndABinaryFileAsMultipart) {
    // The explicit length of 8 carries the literal past its zero byte. The line break and two
    // hyphens look like the start of a multipart boundary, yet must arrive as data.
    const std::string bytes = std::string("PK\0\xff\r\n--", 8) + std::string(100'000, 'x');
    http.postMultipart(server.url(), {{"note", "こんにちは"}}, {"zip5", "a.zip", bytes}, keep());
    EXPECT_TRUE(awaitAnswer().ok());

    const httplib::Request request = server.requests().at(0);
    EXPECT_EQ(request.get_file_value("note").content, "こんにちは");
    EXPECT_EQ(request.get_file_value("zip5").filename, "a.zip");
    EXPECT_EQ(request.get_file_value("zip5").content, bytes);
}

TEST_F(Http, ConvertsANamedCharset) {
    // The four bytes are 勇者 in Shift_JIS; the charset is found despite its capital letter and
    // quotes.
    server.answerWith(LoopbackServer::reply("m=\x97\x45\x8e\xd2", 200, "text/plain; Charset=\"Shift_JIS\""));
    EXPECT_EQ(fetch(server.url()).body, "m=勇者");
}

TEST_F(Http, FailsOnAnErrorStatusAnOversizedReplyAndARefusedConnection) {
    // A redirect is not followed: 302 comes back as a failure like the others, with its status
    // kept.
    for (const int status : {302, 404, 500}) {
        server.answerWith(LoopbackServer::reply("ok=1", status));
        const HttpResponse response = fetch(server.url());
        EXPECT_EQ(response.status, status);
        EXPECT_FALSE(response.ok());
    }
    server.answerWith(LoopbackServer::reply(std::string(HttpClient::kLargestReply + 1, 'x')));
    EXPECT_THAT(fetch(server.url()).error, HasSubstr("too large"));
    server.goDown();
    EXPECT_THAT(fetch(server.url()).error, HasSubstr("connect"));
}

TEST_F(Http, GivesUpOnAHangingServerWhileFramesGoOn) {
    server.hang();
    http.get(server.url(), keep());
    // The two waits end 0.1 before and 0.1 after the timeout, which pins the moment of giving up
    // between them.
    wait(HttpClient::kTimeout - 0.1);
    EXPECT_TRUE(answers.empty());
    wait(0.2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].ok());
}

TEST_F(Http, RejectsAnUntrustedCertificate) {
    LoopbackServer impostor(LoopbackServer::reply("ok=1"), selfSignedServer());
    EXPECT_THAT(fetch(impostor.url("https")).error, HasSubstr("certificate"));
    // The connection breaks off during the handshake, before any request is sent.
    EXPECT_TRUE(impostor.requests().empty());
}

TEST_F(Http, SpeaksOnlyHttpsBeyondLoopback) {
    // Naming a loopback host does not help a file or ftp address, and plain http is refused for
    // any other host.
    for (const char* url :
         {"http://example.invalid/", "file:///etc/passwd", "file://localhost/etc/passwd", "ftp://127.0.0.1/"}) {
        EXPECT_EQ(fetch(url).error, "Unsupported protocol") << url;
    }
}

TEST_F(Http, FailsEveryRequestWhileTheDeviceIsUnreachable) {
    http.get(server.url(), keep());
    // The first request was already made when the network went away, the second is made
    // afterwards; both fail and neither reaches the server.
    platform::Device::networkReachable = false;
    EXPECT_FALSE(awaitAnswer().ok());
    EXPECT_FALSE(fetch(server.url()).ok());
    EXPECT_TRUE(server.requests().empty());

    platform::Device::networkReachable = true;
    EXPECT_TRUE(fetch(server.url()).ok());
}

TEST_F(Http, AnAnswerMayThrowOrAskAgainWithoutHarmToTheOthers) {
    http.get(server.url(), [](const HttpResponse&) { throw std::runtime_error("thrown by the test"); });
    // Only the inner request stores its answer, so the wait below ends just when a request made
    // inside a callback has been served as well.
    http.get(server.url(), [this](const HttpResponse&) { http.get(server.url(), keep()); });
    EXPECT_TRUE(awaitAnswer().ok());
    EXPECT_EQ(platform::Log::exceptionCount(), 1);
}

}  // namespace
