// small_disk.h — a real full disk: a tmpfs of a few hundred kilobytes, mounted for one test.
//
// Index
//   SmallDisk  mounts a tmpfs of a given size over a fresh directory while alive (root only; the
//              test skips with why() otherwise); Fill() takes its last byte, Free() gives it back
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace star::test {

// A tmpfs of `size` mounted over a fresh directory while alive (root only).
class SmallDisk {
  public:
    explicit SmallDisk(const char* size) {
        if (::geteuid() != 0) {
            why_ = "mounting a small tmpfs needs root";
            return;
        }
        const std::string options = std::string("size=") + size + ",mode=0700";
        if (::mount("starisle-small-disk", dir_.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.c_str()) != 0) {
            why_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(dir_.path().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    std::filesystem::path path() const { return dir_.path(); }

    // Writes a file until the disk takes no more byte.
    void Fill() {
        std::ofstream filler(filler_, std::ios::binary);
        const std::string block(4096, 'x');
        for (size_t n = block.size(); n > 0; n /= 2) {
            while (filler.write(block.data(), static_cast<std::streamsize>(n)).flush()) {
            }
            filler.clear();
        }
    }
    void Free() { std::filesystem::remove(filler_); }

  private:
    TempDir dir_;
    std::filesystem::path filler_ = dir_.path() / "filler";
    bool mounted_ = false;
    std::string why_;
};

}  // namespace star::test
