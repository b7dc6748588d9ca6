// file_faults.h — a full disk and read-only files, also for tests that run as root.
//
// Index
//   DiskFull         every write past the first byte of a file fails, as on a full disk
//   NoRootOverride   this thread loses root's power to read and write what file modes forbid
//   ReadOnlyMode     makes a file or directory read-only (mode 0444 or 0555) while alive
#pragma once

#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>

namespace star::test {

// A file size limit (RLIMIT_FSIZE) makes the disk look full to root too.
class DiskFull {
  public:
    DiskFull() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);  // the write fails instead of killing us
        rlimit cap = saved_;
        cap.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &cap);
    }
    ~DiskFull() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previousHandler_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

  private:
    rlimit saved_{};
    sighandler_t previousHandler_ = SIG_DFL;
};

// Root reads and writes through any file mode. Dropping CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH from the calling thread's effective set (they stay permitted, so they come
// back) makes modes count; for other users this changes nothing.
class NoRootOverride {
  public:
    NoRootOverride() { Set(false); }
    ~NoRootOverride() { Set(true); }
    NoRootOverride(const NoRootOverride&) = delete;
    NoRootOverride& operator=(const NoRootOverride&) = delete;

  private:
    static void Set(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (syscall(SYS_capget, &header, data) != 0) return;
        const uint32_t bit = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        if (on)
            data[0].effective |= data[0].permitted & bit;
        else
            data[0].effective &= ~bit;
        syscall(SYS_capset, &header, data);
    }
};

// Takes the write permission away from `path` and gives it back.
class ReadOnlyMode {
  public:
    explicit ReadOnlyMode(std::filesystem::path path) : path_(std::move(path)) {
        namespace fs = std::filesystem;
        saved_ = fs::status(path_).permissions();
        fs::permissions(path_,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    ~ReadOnlyMode() {
        std::error_code ec;
        std::filesystem::permissions(path_, saved_, ec);
    }
    ReadOnlyMode(const ReadOnlyMode&) = delete;
    ReadOnlyMode& operator=(const ReadOnlyMode&) = delete;

  private:
    std::filesystem::path path_;
    std::filesystem::perms saved_{};
};

}  // namespace star::test
