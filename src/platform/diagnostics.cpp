#include "platform/diagnostics.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace zelkor {

void printDiagnostic(std::string_view line) noexcept {
    constexpr int ATTEMPTS = 8;  // a write cut short by a signal is tried again, but not for ever
    const int errnoBefore = errno;
    try {
        const std::string whole = std::string(line) + '\n';
        std::string_view rest = whole;
        for (int attempt = 0; attempt < ATTEMPTS && !rest.empty(); ++attempt) {
            const ssize_t written = ::write(STDERR_FILENO, rest.data(), rest.size());
            if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
            if (written < 0 && errno != EINTR) break;
        }
    } catch (...) {  // NOLINT(bugprone-empty-catch): with no memory for the line, the line is what goes
    }
    errno = errnoBefore;
}

void prepareStandardStreams() noexcept {
    // A library's complaint on a standard error that nobody reads any more must not end the game either.
    ::signal(SIGPIPE, SIG_IGN);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
        // The lowest free descriptor, which is this one.
        const int opened = ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != stream) ::close(opened);
    }
}

}  // namespace zelkor
