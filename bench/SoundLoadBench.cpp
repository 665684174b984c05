// Loading sounds on SDL2_mixer (silent dummy driver). Time: a one-minute MP3
// decoded whole at load (setting "Streaming" 0) against its file opened, to
// be read and decoded while it plays (the default); the start-up with
// "Streaming" 0 pays the first for each of its thirteen tunes. Memory: what
// loads of sounds decoded whole hold at their peak and keep, hostile files
// among them (counters in MiB of resident memory: peak, kept while loaded,
// kept after the mixer has closed).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/sdl/MixerSound.h"
#include "shell/Manifest.h"
#include "support/SoundFiles.h"

namespace {

const std::string& musicFile() {
    static const std::string path = [] {
        std::filesystem::path folder = std::filesystem::temp_directory_path() / "lumbara-bench-sound";
        std::filesystem::create_directories(folder);
        std::string wav = (folder / "minute.wav").string();
        std::string mp3 = (folder / "minute.mp3").string();
        if (!std::filesystem::exists(mp3)) {
            const int rate = 44100;
            const int frames = rate * 60;
            std::ofstream out(wav, std::ios::binary);
            auto put = [&out](std::uint32_t v, int bytes) {
                for (int i = 0; i < bytes; ++i) {
                    out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
                }
            };
            out << "RIFF";
            put(36 + frames * 4, 4);
            out << "WAVEfmt ";
            put(16, 4), put(1, 2), put(2, 2), put(rate, 4), put(rate * 4, 4), put(4, 2), put(16, 2);
            out << "data";
            put(frames * 4, 4);
            for (int i = 0; i < frames; ++i) {
                auto s = static_cast<std::int16_t>(
                    6000 * std::sin(2 * M_PI * (220 + (i / 11025) % 8 * 55) * i / rate));
                put(static_cast<std::uint16_t>(s), 2);
                put(static_cast<std::uint16_t>(s), 2);
            }
            out.close();
            std::string command = "lame --silent -b 128 " + wav + " " + mp3;
            if (std::system(command.c_str()) != 0) {
                return std::string();
            }
        }
        return mp3;
    }();
    return path;
}

void loadMusic(benchmark::State& state, bool streamed) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string& path = musicFile();
    if (path.empty()) {
        state.SkipWithError("lame is not installed");
        return;
    }
    kit::MixerSound sound;
    if (!sound.open()) {
        state.SkipWithError("no mixer");
        return;
    }
    for (auto _ : state) {
        int handle = sound.load(path.c_str(), 3, streamed);
        benchmark::DoNotOptimize(handle);
        state.PauseTiming();
        sound.close();
        sound.open();
        state.ResumeTiming();
    }
}

void BM_MusicDecodedWholeAtLoad(benchmark::State& state) { loadMusic(state, false); }
void BM_MusicKeptForStreaming(benchmark::State& state) { loadMusic(state, true); }

BENCHMARK(BM_MusicDecodedWholeAtLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusicKeptForStreaming)->Unit(benchmark::kMillisecond);

// A field of /proc/self/status in MiB ("VmRSS", "VmHWM").
double statusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stod(line.substr(field.size() + 1)) / 1024;
        }
    }
    return 0;
}

// Writes each file of `files` into the scratch folder; their paths.
std::vector<std::string> writeFiles(const std::vector<std::pair<std::string, std::string>>& files) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "lumbara-bench-sound";
    std::filesystem::create_directories(folder);
    std::vector<std::string> paths;
    for (const auto& [name, bytes] : files) {
        paths.push_back((folder / name).string());
        std::ofstream(paths.back(), std::ios::binary) << bytes;
    }
    return paths;
}

// Loads every file decoded whole into a freshly opened mixer; the peak and
// kept resident memory above what the process held before, and what stays
// once the mixer has closed. One iteration: the peak is the process's.
void loadAndMeasure(benchmark::State& state, const std::vector<std::string>& paths) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    double peak = 0, kept = 0, afterClose = 0, loaded = 0;
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
        const double before = statusMiB("VmRSS");
        kit::MixerSound sound;
        sound.open();
        for (const std::string& path : paths) {
            loaded += sound.load(path.c_str(), 3, false) >= 0 ? 1 : 0;
        }
        peak = statusMiB("VmHWM") - before;
        kept = statusMiB("VmRSS") - before;
        sound.close();
        afterClose = statusMiB("VmRSS") - before;
    }
    state.counters["peak_MiB"] = peak;
    state.counters["kept_MiB"] = kept;
    state.counters["closed_MiB"] = afterClose;
    state.counters["loaded"] = loaded;
}

// An 8-bit mono WAV at 8 kHz that decodes to 63.9 MiB in the mixer's format.
void BM_MemoryWav8kHzNearTheLimit(benchmark::State& state) {
    loadAndMeasure(state, writeFiles({{"near.wav", test::humWav(8000, 3'040'000)}}));
}
// A 374 KB MP3 of 8 kbit/s frames that decodes to 63 MiB.
void BM_MemoryMp3NearTheLimit(benchmark::State& state) {
    loadAndMeasure(state, writeFiles({{"near.mp3", test::mp3Frames(test::kLowRateFrame, 5200)}}));
}
// Eleven WAVs of 424 bytes at one sample a second, each decoding to 63.9
// MiB, in place of the game's eleven effects.
void BM_MemoryElevenSlowWavs(benchmark::State& state) {
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < 11; ++i) {
        files.emplace_back("slow" + std::to_string(i) + ".wav", test::humWav(1, 380));
    }
    loadAndMeasure(state, writeFiles(files));
}
// The largest such sounds the limits let through: what the decode of each
// holds, with SDL's converter's working buffer counted, is within 64 MiB.
void BM_MemoryWav8kHzAtTheLimit(benchmark::State& state) {
    loadAndMeasure(state, writeFiles({{"edge.wav", test::humWav(8000, 568'000)}}));
}
void BM_MemoryMp3AtTheLimit(benchmark::State& state) {
    loadAndMeasure(state, writeFiles({{"edge.mp3", test::mp3Frames(test::kLowRateFrame, 2640)}}));
}
// Twenty-two sounds of 11.8 MiB each, as many as the budget of all sounds
// decoded whole lets through (twenty-one).
void BM_MemoryUpToTheBudget(benchmark::State& state) {
    const std::vector<std::string> one = writeFiles({{"part.wav", test::humWav(8000, 560'000)}});
    loadAndMeasure(state, std::vector<std::string>(22, one.front()));
}
// The game's own eleven effects, as it loads them.
void BM_MemoryTheGamesEffects(benchmark::State& state) {
    std::vector<std::string> paths;
    for (const char* path : kSeFiles) {
        paths.push_back(std::string(LUMBARA_GAME_DIR) + "/" + path);
    }
    if (!std::filesystem::exists(paths.front())) {
        state.SkipWithError("the runtime folder has no game files");
        return;
    }
    loadAndMeasure(state, paths);
}

BENCHMARK(BM_MemoryWav8kHzNearTheLimit)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryMp3NearTheLimit)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryElevenSlowWavs)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryWav8kHzAtTheLimit)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryMp3AtTheLimit)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryUpToTheBudget)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryTheGamesEffects)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
