// The parts that serve the kit before a backend is handed over, and the
// silence of a kit that is not started: no window (a start fails), no keys
// or joypads, every sound load -1 and every other sound call nothing.
#pragma once

#include <string>

#include "kit/backend/InputBackend.h"
#include "kit/backend/SoundBackend.h"
#include "kit/backend/VideoBackend.h"

namespace kit {

class NoVideo final : public VideoBackend {
public:
    void catchQuitSignals() override {}
    bool open(const KitConfig&, KitLog&, std::string& error) override {
        error = "no backend was handed to the kit";
        return false;
    }
    void close(KitLog&) override {}
    void present(const Surface&) override {}
    bool processMessages() override { return true; }
    bool checkQuit() override { return true; }
    bool hasFocus() const override { return false; }
};

class NoInput final : public InputBackend {
public:
    void begin(KitLog&) override {}
    void end() override {}
    void read(char[256]) override {}
    int slots() override { return 0; }
    bool answers(int) override { return false; }
    bool poll(int) override { return false; }
    int mask(int) const override { return 0; }
};

class NoSound final : public SoundBackend {
public:
    void begin(KitLog&) override {}
    void end() override {}
    int load(const char*, int) override { return -1; }
    void setStreaming(bool) override {}
    void setVolume(int, int) override {}
    void play(int, PlayType) override {}
    void stop(int) override {}
    bool isPlaying(int) const override { return false; }
};

}  // namespace kit
