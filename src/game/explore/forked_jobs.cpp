#include "game/explore/forked_jobs.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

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

}  // namespace

std::vector<std::optional<std::string>> RunForked(int parts,
                                                  const std::function<std::string(int)>& work) {
    struct Child {
        pid_t pid = -1;
        int fd = -1;
        std::string bytes;
        bool open = false;
    };
    std::vector<Child> children(static_cast<size_t>(parts));
    for (int i = 0; i < parts; ++i) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error(std::string("pipe: ") + strerror(errno));
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error(std::string("fork: ") + strerror(errno));
        if (pid == 0) {
            close(fds[0]);
            for (int j = 0; j < i; ++j) close(children[static_cast<size_t>(j)].fd);
            std::string bytes;
            try {
                bytes = work(i);
            } catch (...) {
                _exit(2);
            }
            WriteAll(fds[1], bytes);
            _exit(0);
        }
        close(fds[1]);
        children[static_cast<size_t>(i)] = {pid, fds[0], {}, true};
    }
    // Read every pipe as it fills, so no child waits on a full one.
    std::vector<pollfd> polls;
    for (int open = parts; open > 0;) {
        polls.clear();
        for (const Child& c : children)
            if (c.open) polls.push_back({c.fd, POLLIN, 0});
        if (poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("poll: ") + strerror(errno));
        }
        for (const pollfd& p : polls) {
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            for (Child& c : children) {
                if (c.fd != p.fd || !c.open) continue;
                char buffer[1 << 16];
                const ssize_t n = read(c.fd, buffer, sizeof buffer);
                if (n > 0) {
                    c.bytes.append(buffer, static_cast<size_t>(n));
                } else if (n == 0 || errno != EINTR) {
                    close(c.fd);
                    c.open = false;
                    --open;
                }
            }
        }
    }
    std::vector<std::optional<std::string>> out;
    for (Child& c : children) {
        int status = 0;
        while (waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
        }
        const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        out.push_back(ok ? std::optional<std::string>(std::move(c.bytes)) : std::nullopt);
    }
    return out;
}

}  // namespace star::game::explore
