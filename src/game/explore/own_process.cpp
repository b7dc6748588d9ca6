/*
 * Runs a job in another process and returns its exit status with what it printed, carried back
 * through a pipe. Both entry points make the pipe, start the child, close the parent's write end,
 * read to the end and only then wait. Reading first matters: a child that prints more than the
 * pipe holds would block, and a parent already waiting for it would never return.
 */
#include "game/explore/own_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace star::game::explore {

namespace {

// End of file comes only when every copy of the write end is closed, so callers close their own
// first. A read error other than an interruption ends the loop too, keeping what had arrived.
std::string ReadAll(int fd) {
    std::string out;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

int StatusOf(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProcessResult RunProgram(const std::vector<std::string>& argv) {
    ProcessResult r;
    if (argv.empty()) return r;
    int fds[2];
    if (pipe(fds) != 0) {
        r.output = std::string("pipe: ") + strerror(errno);
        return r;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // These actions run in the child in the order added, so both output streams are pointed at the
    // pipe before its original descriptor is closed.
    posix_spawn_file_actions_addclose(&files, fds[0]);
    posix_spawn_file_actions_adddup2(&files, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&files, fds[1]);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns its error number, so the message below uses err and not errno.
    const int err = posix_spawn(&pid, argv[0].c_str(), &files, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(fds[1]);
    if (err != 0) {
        close(fds[0]);
        r.output = "cannot launch " + argv[0] + ": " + strerror(err);
        return r;
    }
    r.output = ReadAll(fds[0]);
    close(fds[0]);
    r.status = StatusOf(pid);
    return r;
}

ProcessResult RunForked(const std::function<bool(std::string& output)>& body) {
    ProcessResult r;
    int fds[2];
    if (pipe(fds) != 0) {
        r.output = std::string("pipe: ") + strerror(errno);
        return r;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        r.output = std::string("fork: ") + strerror(errno);
        return r;
    }
    if (pid == 0) {
        close(fds[0]);
        std::string out;
        bool ok = false;
        try {
            ok = body(out);
        } catch (const std::exception& e) {
            out += std::string("\nfailed: ") + e.what();
        } catch (...) {
            out += "\nfailed";
        }
        // One write may take only part of the text, so the loop goes on from what was accepted.
        for (size_t at = 0; at < out.size();) {
            const ssize_t n = write(fds[1], out.data() + at, out.size() - at);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            at += static_cast<size_t>(n);
        }
        _exit(ok ? 0 : 1);
    }
    close(fds[1]);
    r.output = ReadAll(fds[0]);
    close(fds[0]);
    r.status = StatusOf(pid);
    return r;
}

}  // namespace star::game::explore
