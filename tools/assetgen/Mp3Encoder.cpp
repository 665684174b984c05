#include "Mp3Encoder.h"

#include <atomic>
#include <cstdio>
#include <thread>

#include "ChildProcess.h"
#include "Synth.h"
#include "WavFile.h"

namespace Mp3Encoder {

namespace {

std::vector<std::string> lameArguments(const std::string& wav, const std::string& mp3) {
    return {"lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "96", "-q", "5", wav, mp3};
}

bool encodeOne(const Mp3Job& job) {
    const std::string wav = job.path + ".tmp.wav";
    if (!WavFile::write(wav, job.render(), kSampleRate)) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", wav.c_str());
        return false;
    }
    const int status = ChildProcess::run(lameArguments(wav, job.path));
    std::remove(wav.c_str());
    if (status != 0) {
        std::fprintf(stderr, "assetgen: lame (Debian package lame) failed on %s\n", job.path.c_str());
        return false;
    }
    return true;
}

}  // namespace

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
