// files.h — files the game reads and writes on a disk it does not control.
//
// Index
//   ReadRegularFile   the bytes of a regular file up to a size limit; a FIFO, a device, a
//                     directory or a file past the limit is refused with the reason
//   ReadRegularFileHead  the first bytes of a regular file, however long it is
//   kMaxTextFileBytes the limit for scripts, settings and templates
//   MakePrivateDir    creates (or keeps) a data directory as 0700, refusing a link
//   UniqueFd          owns a file descriptor
//   OpenPrivateFile   opens a data file as 0600 without following a link
//   NotARegularFile   why a path (followed) is no file to read: "is a FIFO, not a regular file"
//   IsLink            whether a path is a symbolic link (the link itself, not its target)
//
// A planted link must not make the game write somewhere else, and a FIFO or /dev/zero handed
// over as a script must not hang it or fill its memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace star {

// Scripts, settings and templates of this game are a few hundred kilobytes at most.
inline constexpr size_t kMaxTextFileBytes = 16u << 20;

// On failure returns nullopt and sets `error` to why, e.g. "is a FIFO, not a regular file" or
// "is 20000000 bytes, more than the 16777216 a file may have" (without the path).
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, size_t maxBytes,
                                           std::string& error);

std::optional<std::string> ReadRegularFileHead(const std::filesystem::path& file, size_t bytes,
                                               std::string& error);

// Creates `dir` (and its parents) as 0700 whatever the umask; an existing one is kept as it is.
// False, with `error`, when it cannot be made or is a link or not a directory.
bool MakePrivateDir(const std::filesystem::path& dir, std::string& error);

// Closes its descriptor when it goes.
class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset();

  private:
    int fd_ = -1;
};

// open(2) of a data file (`flags` such as O_WRONLY | O_CREAT | O_APPEND) that never follows a
// link, is never a FIFO or device, and is created as 0600 (an older file loses what group and
// others had). No descriptor, with `error` ("is a link; …"), on failure.
UniqueFd OpenPrivateFile(const std::filesystem::path& file, int flags, std::string& error);

bool IsLink(const std::filesystem::path& path);

// Nullopt for a regular file or a path that does not exist.
std::optional<std::string> NotARegularFile(const std::filesystem::path& path);

}  // namespace star
