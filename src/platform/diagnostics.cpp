#include "platform/diagnostics.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace zelkor {
namespace {

// Without waiting: a socket is told so at each send, and anything else was opened that way.
ssize_t writeAtOnce(std::string_view text) {
    const ssize_t sent = ::send(STDERR_FILENO, text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent >= 0 || errno != ENOTSOCK) return sent;
    return ::write(STDERR_FILENO, text.data(), text.size());
}

// A pipe or a terminal that nobody reads would hold the game up at the first line that does not fit. Standard error
// is opened again without blocking, so that whoever shares the open that the game was given is not changed.
void stopWaitingForStandardError() {
    struct stat about {};
    if (::fstat(STDERR_FILENO, &about) != 0 || !(S_ISFIFO(about.st_mode) || S_ISCHR(about.st_mode))) return;
    const int flags = ::fcntl(STDERR_FILENO, F_GETFL);
    if (flags < 0 || (flags & O_NONBLOCK) != 0) return;
    // A pipe that nobody holds open for reading can't be opened again; a line to it fails at once anyway.
    const int reopened = ::open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (reopened < 0) return;
    ::dup2(reopened, STDERR_FILENO);
    ::close(reopened);
}

}  // namespace

void printDiagnostic(std::string_view line) noexcept {
    constexpr int ATTEMPTS = 8;  // a write cut short by a signal is tried again, but not for ever
    const int errnoBefore = errno;
    try {
        const std::string whole = std::string(line) + '\n';
        std::string_view rest = whole;
        for (int attempt = 0; attempt < ATTEMPTS && !rest.empty(); ++attempt) {
            const ssize_t written = writeAtOnce(rest);
            if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
            // What has no room now is dropped, rather than waited for.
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
    stopWaitingForStandardError();
}

}  // namespace zelkor
