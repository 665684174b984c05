// Loading music on SDL2_mixer (silent dummy driver): a one-minute MP3 decoded
// whole at load (setting "Streaming" 0) against its file opened, to be read
// and decoded while it plays (the default). The start-up with "Streaming" 0
// pays the first for each of its thirteen tunes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/MixerSound.h"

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

}  // namespace
