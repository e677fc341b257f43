#include "platform/diagnostics.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>

namespace zelkor {
namespace {

// Where standard error blocks, and could not be opened again without.
bool asksBeforeWriting = false;

// Without waiting: a socket is told so at each send, and anything else was opened that way, or is asked first whether
// it has room, for no more than a pipe that has room is sure to take at once.
ssize_t writeAtOnce(std::string_view text) {
    const ssize_t sent = ::send(STDERR_FILENO, text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent >= 0 || errno != ENOTSOCK) return sent;
    if (asksBeforeWriting) {
        pollfd room{.fd = STDERR_FILENO, .events = POLLOUT, .revents = 0};
        const int ready = ::poll(&room, 1, 0);
        if (ready <= 0 || (room.revents & POLLOUT) == 0) {
            if (ready >= 0) errno = EAGAIN;
            return -1;
        }
        text = text.substr(0, PIPE_BUF);
    }
    return ::write(STDERR_FILENO, text.data(), text.size());
}

// A pipe or a terminal that nobody reads would hold the game up at the first line that does not fit. Standard error
// is opened again without blocking, so that whoever shares the open that the game was given is not changed, and the
// new open is kept where it is the same file. Where it is not, the game's own lines ask first whether there is room:
// /proc refuses the open for another user's pipe or terminal, or is missing; a pipe that nobody holds open for reading
// can't be opened again, and a line to it fails at once anyway; and the master side of a terminal, opened again, is
// the master of a new terminal, though it shows as the same file.
void stopWaitingForStandardError() {
    struct stat given {};
    if (::fstat(STDERR_FILENO, &given) != 0 || !(S_ISFIFO(given.st_mode) || S_ISCHR(given.st_mode))) return;
    const int flags = ::fcntl(STDERR_FILENO, F_GETFL);
    if (flags < 0 || (flags & O_NONBLOCK) != 0) return;
    asksBeforeWriting = true;
    unsigned int terminal = 0;  // only a master side has a number
    if (::ioctl(STDERR_FILENO, TIOCGPTN, &terminal) == 0) return;
    const int reopened = ::open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (reopened < 0) return;
    struct stat again {};
    if (::fstat(reopened, &again) == 0 && again.st_dev == given.st_dev && again.st_ino == given.st_ino &&
        ::dup2(reopened, STDERR_FILENO) >= 0)
        asksBeforeWriting = false;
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
