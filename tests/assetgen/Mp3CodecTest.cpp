// The tunes' encoder and decoder (Debian's libmp3lame): a stream decodes to
// the samples that went in, in place and no more, and streams decoded on
// several threads at once come out as they do alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "Mp3Decoder.h"
#include "Mp3Encoder.h"
#include "Synth.h"

namespace {

// A tone with its own pitch and a length that is no whole number of frames.
std::vector<std::int16_t> tone(double hz, std::size_t length) {
    std::vector<std::int16_t> samples(length);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        samples[i] = static_cast<std::int16_t>(12000.0 * std::sin(2.0 * M_PI * hz * t) *
                                               std::min(1.0, static_cast<double>(length - i) / 2000.0));
    }
    return samples;
}

// Sum of products of a and b with b moved lag samples later.
double correlation(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b, int lag) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const long j = static_cast<long>(i) + lag;
        if (j >= 0 && j < static_cast<long>(b.size())) {
            sum += static_cast<double>(a[i]) * b[static_cast<std::size_t>(j)];
        }
    }
    return sum;
}

}  // namespace

TEST(Mp3Codec, ADecodedStreamHoldsTheSamplesThatWentInInPlace) {
    // A tone that changes pitch every 700 samples: any shift of the decoded
    // samples lowers their match with the input.
    std::vector<std::int16_t> input;
    for (int part = 0; part < 40; ++part) {
        const std::vector<std::int16_t> piece = tone(300.0 + 97.0 * (part % 11), 700);
        input.insert(input.end(), piece.begin(), piece.end());
    }
    input.resize(input.size() - 123);
    const auto stream = Mp3Encoder::encode(input);
    ASSERT_TRUE(stream.has_value());
    const auto decoded = Mp3Decoder::decode(*stream);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->size(), input.size()) << "the encoder's delay and padding are taken off";
    int best = 0;
    double bestMatch = correlation(input, *decoded, best);
    for (int lag = -1200; lag <= 1200; ++lag) {
        const double match = correlation(input, *decoded, lag);
        if (match > bestMatch) {
            best = lag;
            bestMatch = match;
        }
    }
    EXPECT_EQ(best, 0);
}

TEST(Mp3Codec, RefusesWhatIsNoStream) {
    EXPECT_FALSE(Mp3Decoder::decode({}).has_value());
    EXPECT_FALSE(Mp3Decoder::decode(std::vector<unsigned char>(5000, 0x55)).has_value());
}

TEST(Mp3Codec, StreamsMadeAtOnceComeOutAsAlone) {
    std::vector<std::vector<std::int16_t>> inputs;
    std::vector<std::vector<unsigned char>> streams;
    std::vector<std::vector<std::int16_t>> alone;
    for (double hz : {220.0, 330.0, 440.0, 550.0}) {
        inputs.push_back(tone(hz, 3 * kSampleRate));
        const auto stream = Mp3Encoder::encode(inputs.back());
        ASSERT_TRUE(stream.has_value());
        streams.push_back(*stream);
        alone.push_back(Mp3Decoder::decode(*stream).value_or(std::vector<std::int16_t>{}));
    }
    std::vector<int> differing(streams.size(), 0);
    std::vector<std::thread> threads;
    for (std::size_t s = 0; s < streams.size(); ++s) {
        threads.emplace_back([&, s] {
            for (int round = 0; round < 3; ++round) {
                differing[s] += Mp3Encoder::encode(inputs[s]) != streams[s] ? 1 : 0;
                differing[s] += Mp3Decoder::decode(streams[s]) != alone[s] ? 1 : 0;
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (std::size_t s = 0; s < streams.size(); ++s) {
        EXPECT_EQ(differing[s], 0) << "stream " << s;
    }
}
