/*
 * Serves the endpoints over HTTP on a loopback port and points the game's empty server settings at
 * it. A worker thread reads the whole body, then takes the state lock, opens a transaction and
 * lets the router answer; a refusal or exception becomes an error reply after the transaction has
 * rolled back. Startup has a fixed order: database, endpoints with their tables, HTTP options,
 * then the port and its thread. The base URL is known only once the port is bound.
 */
#include "standins/server/local_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <mutex>
#include <thread>

#include "platform/host/assets.h"
#include "platform/host/settings.h"
#include "standins/server/endpoints.h"

namespace standins {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kLargestRequest = std::size_t{2} * 1024 * 1024;
// A 65th part stops the reading, and the request is refused as a bad one.
constexpr std::size_t kMostParts = 64;
constexpr std::size_t kWorkers = 2;
constexpr int kBacklog = 64;
/// How long a silent client may hold a worker, and so delay the stop.
constexpr time_t kPatienceSeconds = 2;

void addEndpoints(Router& router, ServerState& state) {
    addTimeEndpoints(router);
    addInfoEndpoints(router);
    addPlayerIdEndpoints(router, state);
    addReportEndpoints(router, state);
    addBackendEndpoints(router, state);
    // The ranking endpoints query player_statistics, a table that the report endpoints create, so
    // the one group cannot do without the other.
    addRankingEndpoints(router, state);
    addBattleEndpoints(router, state);
}

FormRequest formOf(const httplib::MultipartFormDataItems& parts) {
    FormRequest form;
    for (const auto& part : parts) (part.filename.empty() ? form.fields : form.files).set(part.name, part.content);
    return form;
}

/// Reads the body here because the library's own reader caps a form at 8 KB, and a chunked body not at all.
Router::Request readRequest(const httplib::Request& http, const httplib::ContentReader& read) {
    Router::Request request{.path = http.path};
    std::size_t size = 0;
    std::string* target = &request.body;
    const auto append = [&](const char* data, std::size_t length) {
        // Counts on past the limit without storing, so memory stays bounded while the size still
        // tells that the request was too large. In a form, the contents of all parts add up to one
        // size.
        size += length;
        if (size <= kLargestRequest) target->append(data, length);
        return true;  // Reading on lets the client finish sending and see the status.
    };

    httplib::MultipartFormDataItems parts;
    const auto startPart = [&](const httplib::MultipartFormData& part) {
        // Later chunks belong to the newest part. Growing the vector may move the earlier ones,
        // but target is set anew each time.
        target = &parts.emplace_back(part).content;
        return parts.size() <= kMostParts;
    };

    const bool complete = http.is_multipart_form_data() ? read(startPart, append) : read(append);
    // Tested before completeness, so an oversized body is answered with 413 even if reading it
    // also failed.
    if (size > kLargestRequest) throw Refusal{Status::TooLarge, "The request is too large"};
    if (!complete) throw Refusal{Status::BadRequest, "The body could not be read"};
    if (http.is_multipart_form_data()) request.parts = formOf(parts);
    return request;
}

}  // namespace

class LocalServer::Listener {
public:
    explicit Listener(const std::filesystem::path& folder) : state_{folder, Database(folder / "server.sqlite")} {
        // One transaction for all groups: either every table exists afterwards or startup fails
        // with none added. The router is filled before listening begins and does not change after
        // that.
        state_.database.transaction([this] { addEndpoints(router_, state_); });
        configure();
        listen();
    }

    ~Listener() { http_.stop(); }

    [[nodiscard]] int port() const { return port_; }

private:
    void configure() {
        http_.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        // A connection kept alive would hold its worker.
        http_.set_keep_alive_max_count(1);
        http_.set_keep_alive_timeout(kPatienceSeconds);
        http_.set_read_timeout(kPatienceSeconds);
        http_.set_tcp_nodelay(true);
        // Takes every POST path, so that the router decides which exist. The overload with a
        // content reader leaves the body unread until readRequest.
        http_.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& read) {
            const Router::Reply reply = serve(request, read);
            response.status = static_cast<int>(reply.status);
            response.set_content(reply.body, reply.contentType);
        });
    }

    void listen() {
        // Replacing the default options also keeps other processes from sharing the port.
        http_.set_socket_options([this](socket_t socket) { socket_ = socket; });
        // Binding runs the callback above, which stores the socket. Listening on it a second time
        // only changes the length of its queue, and is skipped when no port was bound.
        port_ = http_.bind_to_any_port(kHost);
        // The library's own backlog is smaller than the burst of requests that a launch can send.
        if (port_ < 0 || ::listen(socket_, kBacklog) != 0) throw std::runtime_error("no loopback port is free");
        thread_ = std::jthread([this] { http_.listen_after_bind(); });
        // A stop that came before this would be lost.
        while (!http_.is_running()) std::this_thread::yield();
    }

    Router::Reply serve(const httplib::Request& http, const httplib::ContentReader& read) {
        try {
            const Router::Request request = readRequest(http, read);
            // Taken only after the body has been read, so a slow client does not hold up the other
            // worker's request.
            const std::scoped_lock lock(stateMutex_);
            Router::Reply reply;
            state_.database.transaction([&] { reply = router_.answer(request); });
            return reply;
        } catch (const Refusal& refusal) {
            return Router::errorReply(refusal);
        } catch (const std::exception& error) {
            return Router::errorReply({Status::Failed, error.what()});
        }
    }

    std::mutex stateMutex_;
    ServerState state_;
    Router router_;
    httplib::Server http_;
    socket_t socket_ = INVALID_SOCKET;
    int port_ = 0;
    // Declared last so that it is destroyed first: once the destructor has stopped the server, the
    // thread is joined while the server, router and database still exist.
    std::jthread thread_;
};

LocalServer::LocalServer(const std::filesystem::path& folder) {
    try {
        listener_ = std::make_unique<Listener>(folder);
    } catch (const std::runtime_error& error) {
        throw platform::StartupError(
            fmt::format("Cannot start the local server in {}: {}", folder.string(), error.what()));
    }
    baseUrl_ = fmt::format("http://{}:{}", kHost, listener_->port());
}

LocalServer::~LocalServer() {
    for (const std::string& role : roles_) {
        // A setting that has been changed since then is left alone.
        if (platform::Settings::text(role) == baseUrl_) platform::Settings::set(role, std::string());
    }
}

std::unique_ptr<LocalServer> LocalServer::startIfNeeded(const std::filesystem::path& folder) {
    std::unique_ptr<LocalServer> server;
    for (const char* role : {"servers.game", "servers.time", "servers.cloud", "servers.backend"}) {
        if (!platform::Settings::text(role).empty()) continue;
        // Created at the first empty setting and shared by the rest: if only "servers.time" names
        // a host, the other three get the same URL.
        if (!server) server = std::make_unique<LocalServer>(folder);
        platform::Settings::set(role, server->baseUrl());
        server->roles_.emplace_back(role);
    }
    return server;
}

}  // namespace standins
