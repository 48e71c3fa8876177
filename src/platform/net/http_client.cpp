/*
 * Runs HTTP requests through one libcurl multi handle, a step at a time from `update`. A request
 * is a Transfer: a public call builds it, `start` puts it on the handle and into `transfers_`, and
 * `finish` or `fail` sets its response and takes it off the handle. Neither of them calls back.
 * That is left to `update`, which moves the finished transfers out of the list and answers them in
 * the order sent, so a callback does not run inside the call that made its request.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>
#include <iconv.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>

#include "platform/codec/json.h"
#include "platform/host/device.h"
#include "platform/log.h"
#include "platform/net/url.h"
#include "platform/time/clock.h"

namespace platform {
namespace {

constexpr auto kAwaitLimit = std::chrono::seconds(1);
constexpr int kAwaitSliceMs = 20;
constexpr const char* kOffline = "The network is off";

template <auto release>
struct Release {
    void operator()(auto* resource) const { release(resource); }
};

std::string charsetOf(const char* contentType) {
    constexpr std::string_view kLabel = "charset=";
    const char* label = contentType ? strcasestr(contentType, kLabel.data()) : nullptr;
    if (!label) return {};
    // `text/html; Charset="windows-1251"; a=b` gives `windows-1251`: the label matches in either
    // case, the quotes go, and the name ends at the first separator. Ending it at "/" also keeps a
    // reply from passing iconv a suffix such as "//IGNORE".
    std::string charset = label + kLabel.size();
    std::erase(charset, '"');
    return charset.substr(0, charset.find_first_of("; /"));
}

/// Text in an unknown charset, or not in the one that it claims, stays as it is.
std::string toUtf8(std::string text, const std::string& charset) {
    constexpr std::size_t kMostBytesPerCharacter = 4;
    if (charset.empty()) return text;
    const iconv_t converter = iconv_open("UTF-8", charset.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) return text;

    std::string converted(text.size() * kMostBytesPerCharacter, '\0');
    char* in = text.data();
    char* out = converted.data();
    std::size_t unread = text.size();
    std::size_t room = converted.size();
    iconv(converter, &in, &unread, &out, &room);
    iconv_close(converter);
    converted.resize(converted.size() - room);
    // iconv stops at the first bytes that it cannot convert, or when the room runs out, and leaves
    // the rest unread. Half a conversion is then dropped for the untouched input.
    return unread == 0 ? converted : text;
}

}  // namespace

/// One request, from being built to being answered.
class HttpClient::Transfer {
public:
    Transfer(const std::string& url, OnResponse onResponse) : onResponse_(std::move(onResponse)) {
        const bool local = isLoopbackUrl(url);
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
        if (local) set(CURLOPT_PROXY, "");
        set(CURLOPT_PATH_AS_IS, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a request would wait for its name look-up.
        set(CURLOPT_QUICK_EXIT, 1L);
        // The folder of certificates is read as needed; the bundle would be parsed whole, inside a frame.
        if (curl_version_info(CURLVERSION_NOW)->capath) set(CURLOPT_CAINFO, nullptr);
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        // A name with nothing after the colon makes libcurl leave that header out. With it, a
        // larger body could be held back until the server agrees to take it.
        addHeader("Expect:");
    }

    ~Transfer() { leave(); }

    // The size is set before the body, because libcurl copies that many bytes at once, zero bytes
    // included. The caller's string may go as soon as this returns.
    void setBody(const std::string& contentType, const std::string& body) {
        addHeader("Content-Type: " + contentType);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        set(CURLOPT_COPYPOSTFIELDS, body.data());
    }

    void setParts(const Fields& form, const FilePart& file) {
        parts_.reset(curl_mime_init(easy_.get()));
        for (const auto& [name, value] : form) addPart(name, value);
        curl_mime_filename(addPart(file.field, file.bytes), file.fileName.c_str());
        set(CURLOPT_MIMEPOST, parts_.get());
    }

    void join(CURLM* multi) {
        multi_ = multi;
        if (const CURLMcode code = curl_multi_add_handle(multi, easy_.get())) fail(curl_multi_strerror(code));
    }

    void finish(CURLcode code) {
        if (code != CURLE_OK)
            return fail(code == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(code));
        long status = 0;
        const char* contentType = nullptr;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_TYPE, &contentType);
        response_ = {.status = static_cast<int>(status), .body = toUtf8(std::move(received_), charsetOf(contentType))};
        leave();
    }

    // The first outcome stands, so this changes nothing on a finished transfer. `advanceTransfers`
    // and `update` rely on that when they fail transfers that may already have a reply.
    void fail(std::string reason) {
        if (!response_) response_ = {.error = std::move(reason)};
        leave();
    }

    void answer() const {
        if (onResponse_) guarded([this] { onResponse_(*response_); });
    }

    [[nodiscard]] bool finished() const { return response_.has_value(); }
    [[nodiscard]] bool overdue() const { return Clock::realTime() >= deadline_; }

    bool awaited = false;

private:
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* transfer) {
        std::string& received = static_cast<Transfer*>(transfer)->received_;
        // Taking fewer bytes than offered makes libcurl end the transfer with CURLE_WRITE_ERROR,
        // which `finish` reports as too large. A reply of exactly 4194304 bytes still passes; one
        // byte more does not.
        if (received.size() + size > kLargestReply) return 0;
        received.append(data, size);
        return size;
    }

    // curl_easy_setopt is variadic and converts nothing, so the value must already have the type
    // that the option expects: 1L and not 1.
    void set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

    void addHeader(const std::string& line) {
        // Released before the reset, which would otherwise free the very list that was just
        // extended.
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
        set(CURLOPT_HTTPHEADER, headers_.get());
    }

    curl_mimepart* addPart(const std::string& name, const std::string& bytes) {
        curl_mimepart* part = curl_mime_addpart(parts_.get());
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, bytes.data(), bytes.size());
        return part;
    }

    void leave() {
        // Clearing `multi_` along the way makes a second call harmless, as when the destructor
        // follows `finish`.
        if (multi_) curl_multi_remove_handle(std::exchange(multi_, nullptr), easy_.get());
    }

    OnResponse onResponse_;
    double deadline_ = Clock::realTime() + kTimeout;
    std::string received_;
    std::optional<HttpResponse> response_;

    CURLM* multi_ = nullptr;
    std::unique_ptr<curl_slist, Release<curl_slist_free_all>> headers_;
    std::unique_ptr<curl_mime, Release<curl_mime_free>> parts_;
    // Declared last and so destroyed first: libcurl may use the headers and parts for as long as
    // the handle lives.
    std::unique_ptr<CURL, Release<curl_easy_cleanup>> easy_{curl_easy_init()};
};

HttpClient::HttpClient() : Service(Phase::Answers) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
    inst = this;
}

HttpClient::~HttpClient() {
    if (inst == this) inst = nullptr;
}

// Runs after the transfers have gone, since `transfers_` is declared after `multi_`. Each has then
// taken its handle off this one, and the global clean-up comes last.
void HttpClient::CleanUp::operator()(void* multi) const {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void HttpClient::get(const std::string& url, OnResponse onResponse) {
    start(std::make_unique<Transfer>(url, std::move(onResponse)));
}

void HttpClient::postForm(const std::string& url, const Fields& form, OnResponse onResponse) {
    auto transfer = std::make_unique<Transfer>(url, std::move(onResponse));
    transfer->setBody("application/x-www-form-urlencoded", form.encode());
    start(std::move(transfer));
}

void HttpClient::postMultipart(const std::string& url, const Fields& form, const FilePart& file,
                               OnResponse onResponse) {
    auto transfer = std::make_unique<Transfer>(url, std::move(onResponse));
    transfer->setParts(form, file);
    start(std::move(transfer));
}

void HttpClient::postJson(const std::string& url, const Json& body, OnResponse onResponse) {
    auto transfer = std::make_unique<Transfer>(url, std::move(onResponse));
    transfer->setBody("application/json", body.dump());
    start(std::move(transfer));
}

void HttpClient::start(std::unique_ptr<Transfer> transfer) {
    if (Device::networkReachable) {
        transfer->join(multi_.get());
    } else {
        // The failed transfer still joins the list below, so that being offline is also answered
        // from `update` and not from within the caller's own call.
        transfer->fail(kOffline);
    }
    transfers_.push_back(std::move(transfer));
}

void HttpClient::awaitRequests() {
    const auto worthWaiting = [](const auto& transfer) { return !transfer->finished() && !transfer->awaited; };
    const auto limit = std::chrono::steady_clock::now() + kAwaitLimit;
    while (std::ranges::any_of(transfers_, worthWaiting) && std::chrono::steady_clock::now() < limit) {
        curl_multi_poll(multi_.get(), nullptr, 0, kAwaitSliceMs, nullptr);
        advanceTransfers();
    }
    // Marks those that ran out of time as well, so that a slow server holds up one call and not
    // every later one.
    for (const auto& transfer : transfers_) transfer->awaited = true;
}

void HttpClient::advanceTransfers() {
    if (!Device::networkReachable) {
        for (const auto& transfer : transfers_) transfer->fail(kOffline);
    }
    int unused = 0;
    curl_multi_perform(multi_.get(), &unused);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &unused)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // `finish` removes the handle, after which `message` is no longer valid. The result is
        // therefore read as an argument, and the loop asks for a new message each time.
        transfer->finish(message->data.result);
    }
}

void HttpClient::update() {
    if (transfers_.empty()) return;
    advanceTransfers();

    // Taken out first, because an answer may start new requests.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto& transfer : transfers_) {
        // Checked after the transfers have advanced, so a reply that completes in this very frame
        // wins over the deadline.
        if (transfer->overdue()) transfer->fail("No answer in time");
        if (transfer->finished()) finished.push_back(std::move(transfer));
    }
    std::erase(transfers_, nullptr);
    for (const auto& transfer : finished) transfer->answer();
}

}  // namespace platform
