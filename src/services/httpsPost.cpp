/*
 * Runs one libcurl transfer on a thread that the constructor starts, and turns it into a line of
 * text: the HTTP status or libcurl's error. A stop token leads back into that thread: the
 * destructor sets it, and libcurl's progress callback reads it.
 */
#include "services/httpsPost.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

namespace zelkor {
namespace {

using Session = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// Returning the full size tells libcurl that the data was taken; any other number would end the
// transfer with a write error.
std::size_t discardAnswer(char* /*data*/, std::size_t size, std::size_t count, void* /*context*/) {
    return size * count;
}

// A result other than zero makes libcurl abort the transfer.
int isGivenUp(void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(token)->stop_requested();
}

// libcurl checks the certificate and the host's name, and follows no redirection, unless it is told otherwise.
std::string send(const HttpsRequest& request, std::stop_token giveUp) {
    const Session session(curl_easy_init(), curl_easy_cleanup);
    if (!session) return curl_easy_strerror(CURLE_FAILED_INIT);
    HeaderList headers(nullptr, curl_slist_free_all);
    for (const std::string& header : request.headers)
        headers.reset(curl_slist_append(headers.release(), header.c_str()));

    // `curl_easy_setopt` is variadic and converts nothing, so a number must already be a `long`.
    // Strings such as the body are not all copied, so `request` has to outlive the transfer.
    const auto set = [&session](CURLoption option, auto value) { curl_easy_setopt(session.get(), option, value); };
    set(CURLOPT_URL, request.address.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_POSTFIELDS, request.body.c_str());
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, discardAnswer);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, isGivenUp);
    set(CURLOPT_XFERINFODATA, &giveUp);
    if (!request.trustedCertificates.empty()) set(CURLOPT_CAINFO, request.trustedCertificates.c_str());

    if (const CURLcode error = curl_easy_perform(session.get())) return curl_easy_strerror(error);
    long status = 0;
    curl_easy_getinfo(session.get(), CURLINFO_RESPONSE_CODE, &status);
    return fmt::format("HTTP {}", status);
}

}  // namespace

HttpsPost::HttpsPost(HttpsRequest request) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    outcome_ = std::async(std::launch::async, send, std::move(request), giveUp_.get_token());
}

HttpsPost::~HttpsPost() {
    // The order matters: without the stop, the wait could last the whole timeout, and libcurl may
    // be cleaned up only once the thread has finished with it.
    giveUp_.request_stop();
    outcome_.wait();
    curl_global_cleanup();
}

bool HttpsPost::isDone() const {
    return outcome_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace zelkor
