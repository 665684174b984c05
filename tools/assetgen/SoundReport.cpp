/*
 * Loads every catalogued sound from a built game folder, measures each one, finds the loudest sums
 * of effects over the music, and prints the results as a table. load decodes the files in
 * parallel, one LoadedSound per catalogue entry. analyse keeps pointers into that vector, so the
 * loaded sounds must outlive the report. It records each file's figures, the worst single sum of
 * every effect over every tune, and random placements of every ordered pair of effects over every
 * in-game tune, then adds each pair's result to the files taking part. measure runs the three
 * steps in order and prints the table only when every file decoded.
 */
#include "SoundReport.h"

#include <algorithm>
#include <cmath>

#include "FileIo.h"
#include "Mp3Decoder.h"
#include "Parallel.h"
#include "Synth.h"
#include "WavFile.h"

namespace SoundReport {

namespace {

// The threads the decoding and the measures run on.
constexpr int kWorkers = 4;

bool decodeWav(const std::string& path, Pcm16* out) {
    const auto bytes = FileIo::readBytes(path);
    if (!bytes) {
        return false;
    }
    auto wav = WavFile::decode(*bytes);
    // Effects must be mono WAV; a file with more channels counts as a failure.
    if (!wav || wav->channels != 1) {
        return false;
    }
    *out = std::move(wav->samples);
    return true;
}

bool decodeMp3(const std::string& path, Pcm16* out) {
    auto samples = Mp3Decoder::read(path);
    if (samples) {
        *out = std::move(*samples);
    }
    // On failure `out` is left as it was.
    return samples.has_value();
}

// A zero ratio reads as kSilentLufs instead of minus infinity.
double decibels(double ratio) { return ratio > 0 ? 20.0 * std::log10(ratio) : SoundMeter::kSilentLufs; }

}  // namespace

std::vector<LoadedSound> load(const std::string& gameDir) {
    std::vector<LoadedSound> sounds;
    for (const PackSound& entry : SoundCatalogue::all()) {
        // One entry per catalogue sound in catalogue order, created before the parallel pass, so
        // the vector never grows while workers write into it.
        sounds.push_back({entry, {}, false});
    }
    Parallel::forEach(sounds.size(), kWorkers, [&](std::size_t i) {
        LoadedSound& s = sounds[i];
        const std::string path = gameDir + "/" + s.entry.path;
        s.ok = s.entry.tune ? decodeMp3(path, &s.samples) : decodeWav(path, &s.samples);
        // A file that decodes to no samples counts as a failure.
        s.ok = s.ok && !s.samples.empty();
    });
    return sounds;
}

PackReport analyse(const std::vector<LoadedSound>& sounds, int pairPlacements) {
    PackReport report;
    report.files.resize(sounds.size());
    Parallel::forEach(sounds.size(), kWorkers, [&](std::size_t i) {
        // Each task writes only its own slot, which resize made beforehand.
        report.files[i].sound = &sounds[i];
        report.files[i].figures = SoundMeter::measure(SoundMeter::fromPcm16(sounds[i].samples), kSampleRate);
    });
    std::vector<std::size_t> effects, tunes, inGame;
    // One file can sit in several lists: a tune whose file is also an effect is both an effect and
    // a tune.
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (sounds[i].entry.effect != EffectRank::None) {
            effects.push_back(i);
        }
        if (sounds[i].entry.tune) {
            tunes.push_back(i);
        }
        if (sounds[i].entry.inGame) {
            inGame.push_back(i);
        }
    }
    // Both sides keep the largest sum they take part in, so an effect's figure covers every tune
    // and a tune's figure covers every effect.
    for (std::size_t e : effects) {
        for (std::size_t t : tunes) {
            const double w = MixCheck::worstSingle(sounds[e].samples, sounds[t].samples);
            report.files[e].worstSingle = std::max(report.files[e].worstSingle, w);
            report.files[t].worstSingle = std::max(report.files[t].worstSingle, w);
        }
    }
    // Ordered pairs, each effect also paired with itself: 10 effects and 3 in-game tunes make 10 *
    // 10 * 3 = 300 records.
    for (std::size_t a : effects) {
        for (std::size_t b : effects) {
            for (std::size_t t : inGame) {
                report.pairs.push_back({a, b, t, {}});
            }
        }
    }
    Parallel::forEach(report.pairs.size(), kWorkers, [&](std::size_t i) {
        PairRecord& p = report.pairs[i];
        p.mix = MixCheck::pair(sounds[p.a].samples, sounds[p.b].samples, sounds[p.tune].samples,
                               pairPlacements, static_cast<std::uint32_t>(i * 7919 + 13));
    });
    auto add = [](PairMix& into, const PairMix& m) {
        into.placements += m.placements;
        into.over += m.over;
        into.worst = std::max(into.worst, m.worst);
    };
    for (const PairRecord& p : report.pairs) {
        add(report.files[p.a].pairs, p.mix);
        // A pair of an effect with itself is counted once on that effect.
        if (p.b != p.a) {
            add(report.files[p.b].pairs, p.mix);
        }
        // The tune also gathers every pair heard over it.
        add(report.files[p.tune].pairs, p.mix);
    }
    return report;
}

void print(const PackReport& report, std::FILE* out) {
    // The second header line carries the units under each column.
    std::fprintf(out,
                 "%-22s %-6s %7s %7s %7s %6s %7s %6s %6s %6s %6s %7s %6s %7s\n"
                 "%-22s %-6s %7s %7s %7s %6s %7s %6s %6s %6s %6s %7s %6s %7s\n",
                 "file", "role", "LUFS-I", "max100", "p95", "dBTP", "DC", ">6k%", "<150%", ">14k", "tail",
                 "single", "pair%", "pairdB", "", "", "", "ms", "100ms", "", "", "", "", "dBFS", "s", "dBFS",
                 "over", "max");
    for (const FileReport& f : report.files) {
        const PackSound& e = f.sound->entry;
        // Tunes show loop or once, even when their file is also an effect; effects show their
        // rank.
        const char* role = e.tune ? (e.looped ? "loop" : "once") : SoundCatalogue::rankName(e.effect);
        const SoundFigures& g = f.figures;
        const double overShare = f.pairs.placements > 0 ? 100.0 * f.pairs.over / f.pairs.placements : 0.0;
        std::fprintf(out, "%-22s %-6s %7.1f %7.1f %7.1f %6.1f %7.4f %6.1f %6.1f %6.1f %6.2f %7.1f",
                     e.path.c_str(), role, g.integratedLufs, g.loudest100ms, g.loud95, g.truePeakDb, g.dc,
                     100.0 * g.shareAbove6k, 100.0 * g.shareBelow150, g.highBand100ms, g.tailSeconds,
                     decibels(f.worstSingle));
        // Files in no pair, such as tunes not heard in play, show dashes.
        if (f.pairs.placements > 0) {
            std::fprintf(out, " %6.1f %7.1f\n", overShare, decibels(f.pairs.worst));
        } else {
            std::fprintf(out, " %6s %7s\n", "-", "-");
        }
    }
    std::fprintf(
        out,
        ">14k: RMS of the loudest 100 ms above 14 kHz (a full-scale sine reads -3 dBFS);\n"
        "single: the loudest sum with one effect at any moment (effect over any tune, tune under any "
        "effect);\npair: %d random placements of each ordered pair of effects over each in-game tune.\n",
        kPairPlacements);
}

bool measure(const std::string& gameDir, std::FILE* out) {
    const std::vector<LoadedSound> sounds = load(gameDir);
    bool ok = true;
    for (const LoadedSound& s : sounds) {
        // Every failed file is reported, not only the first.
        if (!s.ok) {
            std::fprintf(stderr, "assetgen: cannot decode %s/%s\n", gameDir.c_str(), s.entry.path.c_str());
            ok = false;
        }
    }
    if (ok) {
        // analyse runs with its default placement count, the figure the table's footnote prints.
        print(analyse(sounds), out);
    }
    return ok;
}

}  // namespace SoundReport
