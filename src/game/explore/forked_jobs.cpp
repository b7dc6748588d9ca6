/*
 * Runs pieces of work in forked copies of the process and brings each result back as bytes through
 * a pipe. Start forks a child that writes what its work returns and exits, while the parent keeps
 * the read end in parts_. Wait collects output until at least one part has ended, and TakeFront
 * hands parts back in the order they were started, whatever order they ended in.
 */
#include "game/explore/forked_jobs.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace star::game::explore {

namespace {

void WriteAll(int fd, const std::string& bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) _exit(3);
        at += static_cast<size_t>(n);
    }
}

std::runtime_error SystemError(const char* what) {
    return std::runtime_error(std::string(what) + ": " + strerror(errno));
}

}  // namespace

ForkPool::~ForkPool() {
    for (Part& p : parts_)
        if (!p.done) {
            kill(p.pid, SIGKILL);
            close(p.fd);
            while (waitpid(p.pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
}

void ForkPool::Start(const std::function<std::string()>& work) {
    int fds[2];
    if (pipe(fds) != 0) throw SystemError("pipe");
    const pid_t pid = fork();
    if (pid < 0) throw SystemError("fork");
    if (pid == 0) {
        // Ctrl-C stops the explorer taking parts; a part under way is finished and merged.
        signal(SIGINT, SIG_IGN);
        close(fds[0]);
        for (const Part& p : parts_)
            if (!p.done) close(p.fd);
        std::string bytes;
        try {
            bytes = work();
        } catch (...) {
            // _exit skips exit handlers and stdio buffers copied from the parent, which would
            // otherwise run or be flushed twice.
            _exit(2);
        }
        WriteAll(fds[1], bytes);
        _exit(0);
    }
    // While the parent held this write end, read could never return 0, so Wait would not see the
    // part end.
    close(fds[1]);
    parts_.push_back({pid, fds[0], {}, false, false});
    ++running_;
}

void ForkPool::Finish(Part& p) {
    close(p.fd);
    int status = 0;
    while (waitpid(p.pid, &status, 0) < 0 && errno == EINTR) {
    }
    p.done = true;
    // Bytes count only after exit code 0: a throwing work gives 2, a failed write 3, and a child
    // killed by a signal fails WIFEXITED.
    p.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    --running_;
}

void ForkPool::Wait() {
    // Reads every pipe as it fills, so no child waits on a full one.
    std::vector<pollfd> polls;
    for (;;) {
        polls.clear();
        for (const Part& p : parts_)
            if (!p.done) polls.push_back({p.fd, POLLIN, 0});
        if (polls.empty()) return;
        if (poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            throw SystemError("poll");
        }
        bool finished = false;
        for (const pollfd& fd : polls) {
            if (!(fd.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            for (Part& p : parts_) {
                if (p.done || p.fd != fd.fd) continue;
                char buffer[1 << 16];
                // One read per round takes at most 65536 bytes, so a 150000-byte result needs at
                // least three, then one returning 0.
                const ssize_t n = read(p.fd, buffer, sizeof buffer);
                if (n > 0) {
                    p.bytes.append(buffer, static_cast<size_t>(n));
                } else if (n == 0 || errno != EINTR) {
                    Finish(p);
                    finished = true;
                }
            }
        }
        if (finished) return;
    }
}

std::optional<std::string> ForkPool::TakeFront() {
    Part p = std::move(parts_.front());
    parts_.pop_front();
    if (!p.ok) return std::nullopt;
    return std::move(p.bytes);
}

}  // namespace star::game::explore
