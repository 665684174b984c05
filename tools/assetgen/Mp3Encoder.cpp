#include "Mp3Encoder.h"

#include <lame.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#include "FileIo.h"
#include "Mp3Decoder.h"
#include "Parallel.h"
#include "SoundMeter.h"
#include "Synth.h"

namespace Mp3Encoder {

namespace {

// The encoder fills tables shared by the whole library while it is set up,
// so two are set up only one after the other; encoding itself runs in
// parallel.
std::mutex& setupLock() {
    static std::mutex lock;
    return lock;
}

struct LameClose {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

// The largest frame the info frame can take.
constexpr std::size_t kMaxFrameBytes = 2880;
// What the encoder may write beyond 1.25 bytes a sample, at the end of the
// samples and again at the flush.
constexpr std::size_t kEncoderSlack = 7200;

bool encodeOne(const Mp3Job& job) {
    const Pcm pcm = job.render();
    Level aim = job.level;
    std::vector<unsigned char> bytes;
    for (int round = 0;; ++round) {
        auto encoded = encode(Mastering::finish(pcm, aim));
        if (!encoded) {
            std::fprintf(stderr, "assetgen: cannot encode %s\n", job.path.c_str());
            return false;
        }
        bytes = std::move(*encoded);
        const auto decoded = Mp3Decoder::decode(bytes);
        if (!decoded) {
            std::fprintf(stderr, "assetgen: cannot decode %s\n", job.path.c_str());
            return false;
        }
        const std::vector<float> heard = SoundMeter::fromPcm16(*decoded);
        const double lufs = Mastering::loudness(heard, job.level.measure);
        const double peak = SoundMeter::truePeak(heard);
        if (round == 3 || (std::fabs(lufs - job.level.lufs) < 0.1 && peak <= job.level.ceiling)) {
            break;
        }
        aim.lufs += job.level.lufs - lufs;
        if (peak > job.level.ceiling) {
            aim.ceiling *= job.level.ceiling / peak;
        }
    }
    if (!FileIo::writeBytes(job.path, bytes)) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", job.path.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<unsigned char>> encode(const std::vector<std::int16_t>& samples) {
    std::unique_ptr<lame_global_flags, LameClose> flags;
    {
        std::lock_guard<std::mutex> hold(setupLock());
        flags.reset(lame_init());
        if (!flags) {
            return std::nullopt;
        }
        lame_set_num_channels(flags.get(), 1);
        lame_set_in_samplerate(flags.get(), kSampleRate);
        lame_set_num_samples(flags.get(), static_cast<unsigned long>(samples.size()));
        lame_set_mode(flags.get(), MONO);
        lame_set_brate(flags.get(), 96);
        lame_set_quality(flags.get(), 5);
        lame_set_findReplayGain(flags.get(), 0);
        lame_set_write_id3tag_automatic(flags.get(), 0);
        if (lame_init_params(flags.get()) < 0) {
            return std::nullopt;
        }
    }
    std::vector<unsigned char> out(samples.size() * 5 / 4 + 2 * kEncoderSlack);
    const int count = static_cast<int>(samples.size());
    const int written = lame_encode_buffer(flags.get(), samples.data(), samples.data(), count, out.data(),
                                           static_cast<int>(out.size()));
    if (written < 0) {
        return std::nullopt;
    }
    const int flushed =
        lame_encode_flush(flags.get(), out.data() + written, static_cast<int>(out.size()) - written);
    if (flushed < 0) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + flushed));
    // The stream starts with a frame kept free for the info frame, whose
    // frame count, delay and padding are known only now.
    unsigned char info[kMaxFrameBytes];
    const std::size_t infoBytes = lame_get_lametag_frame(flags.get(), info, sizeof info);
    if (infoBytes == 0 || infoBytes > sizeof info || infoBytes > out.size()) {
        return std::nullopt;
    }
    std::memcpy(out.data(), info, infoBytes);
    return out;
}

bool encodeAll(const std::vector<Mp3Job>& jobs, int workers) {
    std::atomic<bool> ok{true};
    Parallel::forEach(jobs.size(), workers, [&](std::size_t i) {
        if (!encodeOne(jobs[i])) {
            ok = false;
        }
    });
    return ok;
}

}  // namespace Mp3Encoder
