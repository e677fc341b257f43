#include "platform/host/browser.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/diagnostics.h"

extern char** environ;

namespace zelkor {
namespace {

constexpr int OPENER = 1;
constexpr int PATIENCE_MS = 1500;
constexpr int POLL_MS = 10;

bool hasSucceeded(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs in a child of its own, which exits with 0 when the browser started, and allocates nothing, as another thread
// may have held the allocator at the fork. The opener gets the address as its one argument, which no shell reads, and
// the standard error that the game was given.
[[noreturn]] void runOpener(const std::string& address) {
    // The game ignores broken pipes and a terminal's stop for writing, and the opener, a script of pipes, must not
    // inherit that.
    ::signal(SIGPIPE, SIG_DFL);
    ::signal(SIGTTOU, SIG_DFL);
    restoreGivenStandardError();
    char name[] = "xdg-open";
    char* arguments[] = {name, const_cast<char*>(address.c_str()), nullptr};
    pid_t opener = 0;
    if (::posix_spawnp(&opener, name, nullptr, nullptr, arguments, environ) != 0) ::_exit(OPENER);
    for (int waited = 0; waited < PATIENCE_MS; waited += POLL_MS) {
        int status = 0;
        if (::waitpid(opener, &status, WNOHANG) == opener) ::_exit(hasSucceeded(status) ? 0 : OPENER);
        ::usleep(POLL_MS * 1000);
    }
    // Orphaned, the opener is reaped by the system when it ends.
    ::_exit(0);
}

}  // namespace

bool startBrowser(const std::string& address) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) runOpener(address);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return hasSucceeded(status);
}

}  // namespace zelkor
