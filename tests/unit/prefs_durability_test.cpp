// A writer killed at any instant leaves the store as it was after one whole frame.
//
// The test runs this binary again as the writer (a disabled test selected by filter) and kills
// it with SIGKILL after a random delay, several times over the same store.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs.h"
#include "support/temp_dir.h"

extern char** environ;

namespace star {
namespace {

constexpr const char* kDirVar = "STARISLE_PREFS_WRITER_DIR";
constexpr const char* kFdVar = "STARISLE_PREFS_WRITER_FD";
constexpr int kChildReportFd = 100;

// Every key the writer ever sets.
std::vector<std::string> AllKeys() {
    std::vector<std::string> keys = {"frame", "third", "進行"};
    for (int i = 0; i < 8; ++i) keys.push_back("k" + std::to_string(i));
    return keys;
}

// One frame of deterministic play: several keys, one set twice, an erase-all every tenth frame
// and a key that only some frames write, so a half-applied frame shows.
void PlayFrame(Prefs& prefs, int32_t frame) {
    if (frame % 10 == 0) prefs.DeleteAll();
    prefs.SetInt("k0", -1);
    for (int i = 0; i < 8; ++i) prefs.SetInt("k" + std::to_string(i), frame * 8 + i);
    if (frame % 3 == 0) prefs.SetInt("third", frame);
    prefs.SetInt("進行", -frame);
    prefs.SetInt("frame", frame);
}

// The writer: plays frames until killed, reporting each committed frame on a pipe.
TEST(PrefsDurabilityWriter, DISABLED_PlayUntilKilled) {
    const char* dir = std::getenv(kDirVar);
    const char* fd = std::getenv(kFdVar);
    if (!dir || !fd) GTEST_SKIP() << "started by PrefsDurability.KilledWriterLeavesAWholeFrame";
    auto prefs = OpenFilePrefs(dir);
    const int report = std::atoi(fd);
    for (int32_t frame = prefs->GetInt("frame") + 1;; ++frame) {
        PlayFrame(*prefs, frame);
        prefs->Commit();
        if (frame % 97 == 0) prefs->Checkpoint();
        if (write(report, &frame, sizeof frame) != sizeof frame) _exit(3);
    }
}

// A running writer and the pipe it reports on.
class Writer {
  public:
    explicit Writer(const std::filesystem::path& dir) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        env.push_back(std::string(kDirVar) + "=" + dir.string());
        env.push_back(std::string(kFdVar) + "=" + std::to_string(kChildReportFd));
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string exe = "/proc/self/exe";
        std::string filter = "--gtest_filter=PrefsDurabilityWriter.DISABLED_PlayUntilKilled";
        std::string disabled = "--gtest_also_run_disabled_tests";
        char* argv[] = {exe.data(), filter.data(), disabled.data(), nullptr};
        const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);

        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], kChildReportFd);
            dup2(devNull, STDOUT_FILENO);
            execve(exe.c_str(), argv, envp.data());
            _exit(127);
        }
        close(devNull);
        close(fds[1]);
        readFd_ = fds[0];
        if (pid_ < 0) throw std::runtime_error("fork failed");
    }
    ~Writer() {
        Kill();
        close(readFd_);
    }

    // Blocks until the writer has committed its first frame; false when it died instead.
    bool AwaitFirstCommit() {
        while (bytes_.size() < sizeof(int32_t)) {
            if (!ReadSome()) return false;
        }
        return true;
    }

    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        while (ReadSome()) {
        }
    }

    // The last frame the writer said it committed (0 when none).
    int32_t LastReported() const {
        int32_t frame = 0;
        const size_t whole = bytes_.size() / sizeof frame * sizeof frame;
        if (whole > 0) std::memcpy(&frame, bytes_.data() + whole - sizeof frame, sizeof frame);
        return frame;
    }

  private:
    bool ReadSome() {
        char buffer[4096];
        const ssize_t n = read(readFd_, buffer, sizeof buffer);
        if (n <= 0) return false;
        bytes_.insert(bytes_.end(), buffer, buffer + n);
        return true;
    }

    pid_t pid_ = -1;
    int readFd_ = -1;
    std::vector<char> bytes_;
};

TEST(PrefsDurability, KilledWriterLeavesAWholeFrame) {
    test::TempDir dir;
    const std::filesystem::path data = dir / "data";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(1, 80);

    auto expected = MakeMemoryPrefs();  // the store replayed up to `expectedFrame`
    int32_t expectedFrame = 0;
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int32_t reported = 0;
        {
            Writer writer(data);
            ASSERT_TRUE(writer.AwaitFirstCommit()) << "the writer died before its first commit";
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
            writer.Kill();
            reported = writer.LastReported();
        }

        OpenedPrefs opened = OpenFilePrefsWithReport(data);
        ASSERT_EQ(opened.report.outcome, PrefsOpenReport::Outcome::Opened) << opened.report.problem;
        Prefs& store = *opened.prefs;
        const int32_t frame = store.GetInt("frame");
        // Nothing the writer committed is lost; at most the frame it was reporting is extra.
        ASSERT_GE(frame, reported);
        ASSERT_LE(frame, reported + 1);
        ASSERT_GE(frame, expectedFrame);
        while (expectedFrame < frame) PlayFrame(*expected, ++expectedFrame);
        for (const std::string& key : AllKeys()) {
            EXPECT_EQ(store.Has(key), expected->Has(key)) << key << " after frame " << frame;
            EXPECT_EQ(store.GetInt(key, 12345), expected->GetInt(key, 12345))
                << key << " after frame " << frame;
        }
    }
}

}  // namespace
}  // namespace star
