/*
 * Runs an httplib server on a free loopback port, stores each request and passes it to a handler
 * that the test can swap meanwhile. The test steers it through answerWith, hang and goDown while
 * httplib's workers run the handler, and one mutex guards the handler and the stored requests. The
 * port is kept, so url stays the same when the server goes down and comes back.
 */
#pragma once

#include <httplib.h>

#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A real HTTP server on loopback that keeps every request and answers as the test says.
class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit LoopbackServer(Handler handler,
                            std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : handler_(std::move(handler)), server_(std::move(server)) {
        // The request is stored before it is answered, so a client that has its answer finds the
        // request in requests(). The handler is copied and called without the lock, as a hanging
        // one would otherwise block requests() and the other workers.
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            requests_.push_back(request);
            const Handler handler = handler_;
            lock.unlock();
            handler(request, response);
        };
        server_->Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
        server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        // Lets answerWith bind the same port again while closed connections still linger on it.
        server_->set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        port_ = server_->bind_to_any_port(kHost);
        listen();
    }

    ~LoopbackServer() { goDown(); }

    [[nodiscard]] std::string url(const std::string& scheme = "http") const {
        return scheme + "://" + kHost + ":" + std::to_string(port_);
    }

    [[nodiscard]] std::vector<httplib::Request> requests() {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

    /// Also comes back up, and lets go of the requests that hang.
    void answerWith(Handler handler) {
        // Dropping a promise makes its future ready, which wakes the handlers that wait on it.
        release_ = {};
        const std::scoped_lock lock(mutex_);
        handler_ = std::move(handler);
        if (!thread_.joinable() && server_->bind_to_port(kHost, port_)) listen();
    }

    /// Takes requests and never answers them.
    void hang() {
        std::promise<void> release;
        answerWith([released = release.get_future().share()](const auto&, httplib::Response& response) {
            released.wait();
            response.status = 503;
        });
        // Stored only after answerWith, which clears release_ and would otherwise wake the new
        // handler at once.
        release_ = std::move(release);
    }

    /// Refuses connections.
    void goDown() {
        // Comes before the join: the server's thread waits for its workers, and a hanging handler
        // would hold it forever.
        release_ = {};
        if (!thread_.joinable()) return;
        server_->stop();
        thread_.join();
    }

    [[nodiscard]] static Handler reply(std::string body, int status = 200, std::string type = "text/plain") {
        return [=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, type);
        };
    }

private:
    static constexpr const char* kHost = "127.0.0.1";
    static constexpr std::size_t kWorkers = 16;

    void listen() {
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }

    std::mutex mutex_;
    Handler handler_;
    std::vector<httplib::Request> requests_;
    std::promise<void> release_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
};
