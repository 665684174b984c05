#include "Mp3Encoder.h"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "ChildProcess.h"
#include "FileIo.h"
#include "SoundMeter.h"
#include "Synth.h"
#include "WavFile.h"

namespace Mp3Encoder {

namespace {

std::vector<std::string> lameArguments(const std::string& wav, const std::string& mp3) {
    return {"lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "96", "-q", "5", wav, mp3};
}

bool encodeSamples(const std::vector<std::int16_t>& samples, const std::string& path) {
    const std::string wav = path + ".tmp.wav";
    if (!WavFile::write(wav, samples, kSampleRate)) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", wav.c_str());
        return false;
    }
    const int status = ChildProcess::run(lameArguments(wav, path));
    std::remove(wav.c_str());
    if (status != 0) {
        std::fprintf(stderr, "assetgen: lame (Debian package lame) failed on %s\n", path.c_str());
        return false;
    }
    return true;
}

bool encodeOne(const Mp3Job& job) {
    const Pcm pcm = job.render();
    Level aim = job.level;
    for (int round = 0;; ++round) {
        if (!encodeSamples(Mastering::finish(pcm, aim), job.path)) {
            return false;
        }
        const auto decoded = decode(job.path);
        if (!decoded) {
            std::fprintf(stderr, "assetgen: lame cannot decode %s\n", job.path.c_str());
            return false;
        }
        const std::vector<float> heard = SoundMeter::fromPcm16(*decoded);
        const double lufs = job.level.measure == Level::Measure::Integrated
                                ? SoundMeter::integratedLufs(heard, kSampleRate)
                                : SoundMeter::loudest100ms(heard, kSampleRate);
        const double peak = SoundMeter::truePeak(heard);
        if (round == 3 || (std::fabs(lufs - job.level.lufs) < 0.1 && peak <= job.level.ceiling)) {
            return true;
        }
        aim.lufs += job.level.lufs - lufs;
        if (peak > job.level.ceiling) {
            aim.ceiling *= job.level.ceiling / peak;
        }
    }
}

}  // namespace

std::optional<std::vector<std::int16_t>> decode(const std::string& path) {
    const std::string wav =
        (std::filesystem::temp_directory_path() / ("assetgen-decode-" + std::to_string(::getpid()) + "-" +
                                                   std::to_string(std::hash<std::string>{}(path)) + ".wav"))
            .string();
    std::optional<std::vector<std::int16_t>> samples;
    if (ChildProcess::run({"lame", "--quiet", "--decode", path, wav}) == 0) {
        const auto bytes = FileIo::readBytes(wav);
        auto decoded = bytes ? WavFile::decode(*bytes) : std::nullopt;
        if (decoded && decoded->channels == 1) {
            samples = std::move(decoded->samples);
        }
    }
    std::remove(wav.c_str());
    return samples;
}

bool encodeAll(const std::vector<Mp3Job>& jobs, int workers) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([&]() {
            for (std::size_t i = next++; i < jobs.size(); i = next++) {
                if (!encodeOne(jobs[i])) {
                    ok = false;
                }
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    return ok;
}

}  // namespace Mp3Encoder
