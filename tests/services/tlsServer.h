// An HTTPS server on loopback, run by the `openssl` program, with a certificate that nobody trusts unless told to.
#pragma once

#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <regex>
#include <thread>

#include "platform/error.h"
#include "platform/storage/scratchFolder.h"
#include "support/files.h"

namespace zelkor {

// Waits on the real clock, and answers whether it came true.
inline bool eventually(const std::function<bool()>& isDone) {
    // The sleeps add up to at least 30 seconds before it gives up; a condition that already holds
    // costs none.
    for (int tries = 0; tries < 3000; ++tries) {
        if (isDone()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class TlsServer {
public:
    TlsServer() : input_(popen(fmt::format(START, folder_.path()).c_str(), "w")) {
        // The class [^] also matches line breaks, which a dot does not. The closing line break
        // keeps an address that is only half written from being taken.
        const std::regex listening(R"(PID (\d+)[^]*ACCEPT (\S+)\n)");
        std::string text;
        std::smatch fields;
        // The matches point into the text, so both must outlive the lambda.
        if (!eventually([&] { return std::regex_search(text = received(), fields, listening); })) {
            throw Error("openssl did not start: " + text);
        }
        process_ = std::stoi(fields[1]);
        host_ = fields[2];
    }
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;
    ~TlsServer() {
        // pclose waits for the process to end, so the signal goes first.
        kill(process_, SIGTERM);
        pclose(input_);
    }

    const std::string& host() const { return host_; }
    std::string certificate() const { return folder_.path() + "/certificate.pem"; }
    // Among the server's own remarks.
    std::string received() const { return readFile(folder_.path() + "/output").value_or(""); }
    void send(const std::string& text) {
        std::fputs(text.c_str(), input_);
        std::fflush(input_);
    }

private:
    // Port 0 lets the system pick a free one, which the ACCEPT line then tells. The last exec
    // keeps the shell's process number, so the PID printed early is the server's own.
    static constexpr const char* START =
        "cd '{}' && exec >output 2>&1 && echo PID $$ && "
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 "
        "-keyout key.pem -out certificate.pem && "
        "exec openssl s_server -accept 127.0.0.1:0 -key key.pem -cert certificate.pem";

    // Declared before the pipe, whose initializer needs the path, and destroyed only after the
    // destructor has ended the server.
    ScratchFolder folder_;
    std::FILE* input_;
    pid_t process_ = 0;
    std::string host_;
};

}  // namespace zelkor
