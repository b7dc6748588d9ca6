// wav.cpp — RIFF/WAVE writer (little-endian fields, one "fmt " and one "data" chunk).
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "dsp.h"

namespace star::synth {

namespace {

void Put16(std::vector<char>& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::vector<char>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((v >> shift) & 0xff));
}

// The array reference accepts only four-character literals; the terminating zero is not copied.
void PutTag(std::vector<char>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const PcmClip& clip, std::string& error) {
    // The channel test comes first so the modulo never divides by zero. An empty clip passes and
    // yields a bare 44-byte header.
    if (clip.channels < 1 || clip.samples.size() % static_cast<size_t>(clip.channels) != 0) {
        error = "samples do not fill whole frames";
        return false;
    }
    const uint64_t dataBytes = clip.samples.size() * 2;
    // The RIFF size field is 32 bits and counts 36 header bytes besides the samples.
    if (dataBytes > 0xffffffffu - 36) {
        error = "clip too long for a WAV file";
        return false;
    }
    const auto channels = static_cast<uint16_t>(clip.channels);
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    Put32(bytes, static_cast<uint32_t>(36 + dataBytes));
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);
    Put16(bytes, 1);  // integer PCM
    Put16(bytes, channels);
    Put32(bytes, kSampleRate);
    Put32(bytes, kSampleRate * 2u * channels);
    Put16(bytes, static_cast<uint16_t>(2 * channels));
    Put16(bytes, 16);
    PutTag(bytes, "data");
    Put32(bytes, static_cast<uint32_t>(dataBytes));
    for (float s : clip.samples) {
        // Clamping before scaling keeps the result within int16_t: 0.5 becomes 16383.5 and rounds
        // to 16384, while -1 gives -32767, so -32768 is never written.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(bytes, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so the test below also catches a failure in that last write;
    // the destructor would hide it.
    file.close();
    if (!file) {
        error = "cannot write " + path.string();
        // With an error_code, remove does not throw, and the caller still gets the write error.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return false;
    }
    return true;
}

}  // namespace star::synth
