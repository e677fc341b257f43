// One POST over HTTPS, sent from a thread of its own so that the game never waits for the network.
#pragma once

#include <chrono>
#include <future>
#include <stop_token>
#include <string>
#include <vector>

namespace zelkor {

struct HttpsRequest {
    std::string address;
    std::vector<std::string> headers;  // as "Name: value"
    std::string body;
    std::chrono::milliseconds timeout{};
    std::string trustedCertificates;  // a PEM file; the system's if empty
};

// Destroying it gives up on an unanswered request.
class HttpsPost {
public:
    explicit HttpsPost(HttpsRequest request);
    ~HttpsPost();

    bool isDone() const;
    // Once it is done: "HTTP 201", or why there was no answer. It holds nothing of what was sent or received.
    const std::string& outcome() const { return outcome_.get(); }

private:
    std::stop_source giveUp_;
    std::shared_future<std::string> outcome_;
};

}  // namespace zelkor
