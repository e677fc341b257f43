#include "platform/diagnostics.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>

namespace zelkor {
namespace {

// While it lives, a write to a closed pipe fails with EPIPE rather than ending the process; the signal that it raises
// meanwhile is taken back, unless one was waiting already.
class BrokenPipesHeldBack {
public:
    BrokenPipesHeldBack() {
        sigemptyset(&pipeOnly_);
        sigaddset(&pipeOnly_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeOnly_, &before_);
    }
    BrokenPipesHeldBack(const BrokenPipesHeldBack&) = delete;
    BrokenPipesHeldBack& operator=(const BrokenPipesHeldBack&) = delete;
    ~BrokenPipesHeldBack() {
        if (isBroken && !wasPending_) {
            const timespec now{};
            while (sigtimedwait(&pipeOnly_, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }

    bool isBroken = false;

private:
    sigset_t pipeOnly_{};
    sigset_t before_{};
    bool wasPending_ = false;
};

}  // namespace

void printDiagnostic(std::string_view line) noexcept {
    constexpr int ATTEMPTS = 8;  // a write cut short by a signal is tried again, but not for ever
    const int errnoBefore = errno;
    try {
        const std::string whole = std::string(line) + '\n';
        BrokenPipesHeldBack guard;
        std::string_view rest = whole;
        for (int attempt = 0; attempt < ATTEMPTS && !rest.empty(); ++attempt) {
            const ssize_t written = ::write(STDERR_FILENO, rest.data(), rest.size());
            if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
            if (written < 0 && errno != EINTR) {
                guard.isBroken = errno == EPIPE;
                break;
            }
        }
    } catch (...) {  // NOLINT(bugprone-empty-catch): with no memory for the line, the line is what goes
    }
    errno = errnoBefore;
}

void openClosedStandardStreams() noexcept {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
        // The lowest free descriptor, which is this one.
        const int opened = ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != stream) ::close(opened);
    }
}

}  // namespace zelkor
