#include "platform/diagnostics.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>

namespace zelkor {
namespace {

// How long an ending game gives the writer to pass on what it holds: a reader that keeps up needs far less.
constexpr std::chrono::milliseconds LAST_LINES{400};
constexpr std::chrono::milliseconds LAST_LINES_LOOK{2};
// How often the writer looks whether a pipe that it was given has room for the whole of a long line.
constexpr int PIPE_ROOM_LOOK_MS = 20;

// A pipe of the game's own at standard error, which takes at once what it has room for and refuses the rest, and the
// one thread that passes it on to the standard error that the game was given, however long that makes it wait. It is
// never freed: a writer that still waits when the process ends must find it whole.
struct Relay {
    int given = -1;
    bool isGivenPipe = false;
    int queue = -1;  // the pipe's read end
    pid_t owner = 0;
    std::atomic<bool> isPassing{false};  // from before a read of the pipe to the end of passing on what it took
    std::array<char, 1 << 16> held{};
};

Relay* relay = nullptr;

// A pipe at standard error takes a line only where it has room for all of it: cut short, it would run into the next.
bool takesWholeLinesOnly = false;

// A terminal that blocks, and that no writer of the game's own could be started for: it can't tell how much room it
// has, and a line longer than that would wait.
bool dropsEverything = false;

// Whether a pipe is sure to take all of a line at once. It takes one of PIPE_BUF bytes or less whole or not at all, and
// cuts a longer one short where it has too few pages free. It tells how much it holds, but not in how many pages: each
// write that had no room left in the last page began a new one, so that any two pages next to each other hold more
// than a page between them, but for the one that is being read.
bool takesWhole(int pipe, std::size_t size) {
    if (size <= PIPE_BUF) return true;
    const int capacity = ::fcntl(pipe, F_GETPIPE_SZ);
    int queued = 0;
    if (capacity < 0 || ::ioctl(pipe, FIONREAD, &queued) != 0) return false;
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const auto pages = [page](std::size_t bytes) { return (bytes + page - 1) / page; };
    return 2 * pages(static_cast<std::size_t>(queued)) + pages(size) <= static_cast<std::size_t>(capacity) / page;
}

bool hasRoomFor(std::size_t size) {
    if (dropsEverything) return false;
    return !takesWholeLinesOnly || takesWhole(STDERR_FILENO, size);
}

// Without waiting: a socket is told so at each send, and anything else was opened that way, is the relay's pipe, or
// was found to have the room.
ssize_t writeAtOnce(std::string_view text) {
    const ssize_t sent = ::send(STDERR_FILENO, text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent >= 0 || errno != ENOTSOCK) return sent;
    return ::write(STDERR_FILENO, text.data(), text.size());
}

// All of it, or what a standard error that fails takes of it, and whether it took all.
bool passOn(int given, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(given, text.data(), text.size());
        if (written > 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EAGAIN) {
            // Another program made the open that it shares with the game non-blocking.
            pollfd room{.fd = given, .events = POLLOUT, .revents = 0};
            ::poll(&room, 1, -1);
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

// A pipe is given a line at a time, so that the game, which may end while the writer waits, never ends in the middle of
// one: a longer line than it takes whole or not at all waits until it is sure to fit, which the pipe tells only when
// asked, or, longer than the pipe, until the pipe is empty. One that nobody reads any more takes no line at all. A
// terminal or a socket may be left with part of a line all the same.
void passOnLines(const Relay& own, std::string_view text) {
    if (!own.isGivenPipe) {
        passOn(own.given, text);
        return;
    }
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
        int queued = 0;
        pollfd unread{.fd = own.given, .events = 0, .revents = 0};  // still told when the last reader is gone
        while (!takesWhole(own.given, line.size()) && ::ioctl(own.given, FIONREAD, &queued) == 0 && queued > 0 &&
               ::poll(&unread, 1, PIPE_ROOM_LOOK_MS) == 0) {
        }
        if (!passOn(own.given, line)) return;
        text.remove_prefix(line.size());
    }
}

void* relayLines(void* state) {
    Relay& own = *static_cast<Relay*>(state);
    for (;;) {
        pollfd queued{.fd = own.queue, .events = POLLIN, .revents = 0};
        if (::poll(&queued, 1, -1) < 0) continue;
        own.isPassing = true;
        const ssize_t taken = ::read(own.queue, own.held.data(), own.held.size());
        if (taken > 0) passOnLines(own, std::string_view(own.held.data(), static_cast<std::size_t>(taken)));
        own.isPassing = false;
        // Every write end closed, or the pipe itself gone: nothing can come any more.
        if (taken == 0 || (taken < 0 && errno != EINTR && errno != EAGAIN)) return nullptr;
    }
}

// For an ending game: what the pipe holds, and what the writer took from it, are passed on first, but not if it takes
// longer than a moment. A child that was forked has no writer of its own, only its parent's, which waits for nobody.
void awaitRelay() {
    if (relay == nullptr || ::getpid() != relay->owner) return;
    const auto deadline = std::chrono::steady_clock::now() + LAST_LINES;
    for (;;) {
        int queued = 0;
        if (::ioctl(relay->queue, FIONREAD, &queued) != 0) return;
        // What has left the pipe is being passed on until the flag is down, so the pipe is read first.
        if (queued == 0 && !relay->isPassing) return;
        if (std::chrono::steady_clock::now() >= deadline) return;
        std::this_thread::sleep_for(LAST_LINES_LOOK);
    }
}

// Puts a pipe of the game's own at standard error, with a writer that passes it on to what was there, and tells
// whether it could. Until the pipe is in place, standard error is left as it was.
bool startRelay(bool isGivenPipe) {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) return false;
    const int given = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const auto giveUp = [&] {
        if (given >= 0) ::close(given);
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    };
    auto* started = given < 0 || ::fcntl(ends[1], F_SETFL, O_NONBLOCK) != 0 ? nullptr : new (std::nothrow) Relay;
    if (started == nullptr) return giveUp();
    started->given = given;
    started->isGivenPipe = isGivenPipe;
    started->queue = ends[0];
    started->owner = ::getpid();
    // The writer takes no signal: those are for the game's own threads to handle.
    sigset_t all{};
    sigset_t before{};
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &before);
    pthread_attr_t detached{};
    pthread_t writer{};
    int failed = ::pthread_attr_init(&detached);
    if (failed == 0) {
        ::pthread_attr_setdetachstate(&detached, PTHREAD_CREATE_DETACHED);
        failed = ::pthread_create(&writer, &detached, relayLines, started);
        ::pthread_attr_destroy(&detached);
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (failed != 0) {
        delete started;
        return giveUp();
    }
    // The writer, left without a write end, ends by itself, and keeps what it was given.
    const bool isInPlace = ::dup2(ends[1], STDERR_FILENO) >= 0;
    ::close(ends[1]);
    if (!isInPlace) return false;
    relay = started;
    std::atexit(awaitRelay);
    return true;
}

// Whether standard error could be opened again without blocking, and is, so that whoever shares the open that the
// game was given is not changed. /proc refuses the open for another user's pipe or terminal, or is missing; a pipe
// that nobody holds open for reading can't be opened again; and the master side of a terminal, opened again, is the
// master of a new terminal, though it shows as the same file.
bool reopenWithoutBlocking(const struct stat& given) {
    unsigned int terminal = 0;  // only a master side has a number
    if (::ioctl(STDERR_FILENO, TIOCGPTN, &terminal) == 0) return false;
    const int reopened = ::open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (reopened < 0) return false;
    struct stat again {};
    const bool isKept = ::fstat(reopened, &again) == 0 && again.st_dev == given.st_dev &&
                        again.st_ino == given.st_ino && ::dup2(reopened, STDERR_FILENO) >= 0;
    ::close(reopened);
    return isKept;
}

// A pipe, a terminal or a socket that nobody reads would hold the game up at the first line that does not fit, a
// library's own line too. Where it can't be opened again without blocking, or is a socket, whose open can't, the game
// writes to a pipe of its own instead, and only its writer waits. Where even that can't be had, the game's own lines
// go to a pipe only where it has room for them, and to a terminal not at all; a socket is told at each send.
void stopWaitingForStandardError() {
    struct stat given {};
    if (::fstat(STDERR_FILENO, &given) != 0) return;
    const bool isSocket = S_ISSOCK(given.st_mode);
    if (!(S_ISFIFO(given.st_mode) || S_ISCHR(given.st_mode) || isSocket)) return;
    const int flags = ::fcntl(STDERR_FILENO, F_GETFL);
    if (flags < 0 || (flags & O_NONBLOCK) != 0) return;
    if (!isSocket && reopenWithoutBlocking(given)) return;
    if (startRelay(S_ISFIFO(given.st_mode))) return;
    dropsEverything = S_ISCHR(given.st_mode);
}

}  // namespace

void printDiagnostic(std::string_view line) noexcept {
    constexpr int ATTEMPTS = 8;  // a write cut short by a signal is tried again, but not for ever
    const int errnoBefore = errno;
    try {
        const std::string whole = std::string(line) + '\n';
        std::string_view rest = whole;
        // What has no room now is dropped, rather than waited for.
        for (int attempt = 0; attempt < ATTEMPTS && !rest.empty() && hasRoomFor(rest.size()); ++attempt) {
            const ssize_t written = writeAtOnce(rest);
            if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
            if (written < 0 && errno != EINTR) break;
        }
    } catch (...) {  // NOLINT(bugprone-empty-catch): with no memory for the line, the line is what goes
    }
    errno = errnoBefore;
}

void prepareStandardStreams() noexcept {
    // A library's complaint on a standard error that nobody reads any more must not end the game either, nor stop it
    // in the background of a terminal that stops the writes of such, until it is brought to the foreground.
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGTTOU, SIG_IGN);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
        // The lowest free descriptor, which is this one.
        const int opened = ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != stream) ::close(opened);
    }
    stopWaitingForStandardError();
    struct stat prepared {};
    takesWholeLinesOnly = ::fstat(STDERR_FILENO, &prepared) == 0 && S_ISFIFO(prepared.st_mode);
}

void restoreGivenStandardError() noexcept {
    if (relay != nullptr) ::dup2(relay->given, STDERR_FILENO);
}

}  // namespace zelkor
