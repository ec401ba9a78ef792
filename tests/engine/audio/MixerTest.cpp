/*
 * Checks the mixer by the samples it puts out for short tones that the fixture encodes with the
 * opusenc program. Some tests compare peaks within a tolerance; others build the whole expected
 * output from a plain decode and a gain moved in small steps, and want it exactly equal. Time
 * passes only as buffers are mixed, so the order of calls fixes the sample where a change begins.
 */
#include "engine/audio/Mixer.h"
#include "drive/TempFolder.h"
#include "engine/storage/Files.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <opusfile.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Samples = std::vector<float>;

constexpr int framesAMillisecond = Mixer::rate / 1000;

double peak(const Samples& samples) {
    double most = 0;
    for (const double sample : samples) {
        most = std::max(most, std::abs(sample));
    }
    return most;
}

// The file from a frame to its end, read in stereo by the decoding library as plainly as it can be.
Samples decodedInOneGo(const std::string& file, std::int64_t from = 0) {
    OggOpusFile* opus = op_open_file(file.c_str(), nullptr);
    EXPECT_EQ(op_pcm_seek(opus, from), 0);
    Samples samples(static_cast<std::size_t>(op_pcm_total(opus, -1) - from) * Mixer::channels);
    std::size_t filled = 0;
    for (int frames = 1; frames > 0; filled += static_cast<std::size_t>(frames) * Mixer::channels) {
        // One call may give fewer frames than there is room for, hence the loop. The room is
        // passed in values, not frames.
        frames = op_read_float_stereo(opus, samples.data() + filled,
                                      static_cast<int>(samples.size() - filled));
    }
    op_free(opus);
    return samples;
}

// A click is a large step from one sample to the next.
double largestStep(const Samples& samples) {
    Samples steps;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        steps.push_back(samples[index] - samples[index - 1]);
    }
    return peak(steps);
}

struct MixerTest : testing::Test {
    static constexpr double toneLevel = 0.5;

    // Declared before the tone, whose initializer writes a file into this folder.
    drive::TempFolder temp;
    std::string tone = encodedTone(1);
    Mixer mixer;
    // Begins with one silent sample, so that a sound starting with a jump shows as a step.
    Samples heard{0};

    // 500 ms of 200 Hz, which is a whole number of waves; in stereo, with 300 Hz at half the level
    // on the right.
    std::string encodedTone(int channels) const {
        std::vector<std::int16_t> wave(std::size_t{500} * framesAMillisecond * channels);
        for (std::size_t index = 0; index < wave.size(); ++index) {
            const bool right = index % channels == 1;
            const double phase =
                2 * std::numbers::pi * (right ? 300 : 200) * (index / channels) / Mixer::rate;
            const double level = right ? toneLevel / 2 : toneLevel;
            wave[index] = static_cast<std::int16_t>(32767 * level * std::sin(phase));
        }
        std::string file =
            std::filesystem::path(temp.path()) / fmt::format("tone{}.opus", channels);
        const std::string command =
            fmt::format("opusenc --quiet --raw --raw-chan {} - '{}'", channels, file);
        FILE* encoder = popen(command.c_str(), "w");
        EXPECT_EQ(fwrite(wave.data(), sizeof wave[0], wave.size(), encoder), wave.size());
        EXPECT_EQ(pclose(encoder), 0);
        return file;
    }

    // The next stretch of the left channel.
    Samples listen(int milliseconds) {
        // Filled with 9, far out of a sample's range, so a place the mixer fails to overwrite
        // stands out.
        Samples stereo(
            static_cast<std::size_t>(milliseconds) * framesAMillisecond * Mixer::channels, 9);
        mixer.mix(stereo);
        Samples left;
        for (std::size_t index = 0; index < stereo.size(); index += Mixer::channels) {
            left.push_back(stereo[index]);
        }
        heard.insert(heard.end(), left.begin(), left.end());
        return left;
    }
};

TEST_F(MixerTest, PlaysFromAnOffsetToTheEndAtItsVolumeTimesTheGlobalOne) {
    mixer.setGlobalVolume(0.5);
    // From 300 ms on, 200 are left: 190 are passed over and the last 10 hold two full waves. Their
    // level is 0.5 * 0.5 * 0.5 = 0.125.
    mixer.start(1, tone, 300, 0.5, false);
    listen(190);
    EXPECT_NEAR(peak(listen(10)), toneLevel / 4, 0.01);
    EXPECT_EQ(peak(listen(100)), 0);
}

TEST_F(MixerTest, ALoopRepeatsSampleForSample) {
    mixer.start(1, tone, 0, 1, true);
    const Samples first = listen(500);
    EXPECT_NEAR(peak(first), toneLevel, 0.03);
    listen(500);
    const Samples third = listen(500);
    for (std::size_t frame = 0; frame < first.size(); ++frame) {
        ASSERT_NEAR(third[frame], first[frame], 0.01) << frame;
    }
}

// Against the file decoded in one go, through a loop's seam and a change of volume, in buffers of
// the device's size and of odd ones, as the mixer decodes ahead.
TEST_F(MixerTest, MixesSampleForSampleWhatTheFileHolds) {
    // The most the gain moves in a frame, so a change of 1 takes 10 ms.
    constexpr float gainStep = 100.0F / Mixer::rate;
    constexpr int frames = 1300 * framesAMillisecond;
    const Samples once = decodedInOneGo(tone);
    Samples decoded;
    while (decoded.size() < std::size_t{frames} * Mixer::channels) {
        decoded.insert(decoded.end(), once.begin(), once.end());
    }
    decoded.resize(std::size_t{frames} * Mixer::channels);

    mixer.start(1, tone, 0, 0.5, true);
    Samples mixed;
    // The first three make the 6144 values after which the volume changes. All sizes are even, as
    // a frame is two values.
    for (const std::size_t buffer : {2048, 2048, 2048, 6, 998, 4096, 2048, 2048}) {
        Samples samples(buffer, 9);
        mixer.mix(samples);
        mixed.insert(mixed.end(), samples.begin(), samples.end());
        if (mixed.size() == 6144) {
            mixer.setVolume(1, 0.75);
        }
    }
    while (mixed.size() < decoded.size()) {
        Samples samples(2048, 9);
        mixer.mix(samples);
        mixed.insert(mixed.end(), samples.begin(), samples.end());
    }
    mixed.resize(decoded.size());

    Samples expected;
    float gain = 0.5F;
    for (std::size_t left = 0; left < decoded.size(); left += Mixer::channels) {
        if (left >= 6144) {
            // Clamping the target to one step around the present gain moves towards it and lands
            // on it exactly, here from 0.5 to 0.75 in 2.5 ms.
            gain = std::clamp(0.75F, gain - gainStep, gain + gainStep);
        }
        expected.push_back(decoded[left] * gain);
        expected.push_back(decoded[left + 1] * gain);
    }
    // Compared with ==, so the expected gain is built up in float; a double would round
    // differently.
    EXPECT_TRUE(mixed == expected);

    // One that starts later and ends gives exactly what is left of it, however it is read.
    const Samples wanted = decodedInOneGo(tone, 300 * framesAMillisecond);
    EXPECT_EQ(wanted.size(), 200 * framesAMillisecond * Mixer::channels);
    OpusStream stream(tone, 300, false);
    Samples tail;
    // Buffers of 2, 6, 18 and so on put the joints in many places. A short answer marks the end.
    for (std::size_t buffer = 2; tail.size() < decoded.size(); buffer *= 3) {
        const std::span<const float> samples = stream.next(buffer);
        tail.insert(tail.end(), samples.begin(), samples.end());
        stream.decodeAhead();
        if (samples.size() < buffer) {
            break;
        }
    }
    EXPECT_TRUE(tail == wanted);
}

// A stereo file, which is decoded as it stands, and a mono one added to it a little later, which
// then grows louder, as each is decoded in one go.
TEST_F(MixerTest, MixesSampleForSampleTwoFilesAtOnce) {
    constexpr float gainStep = 100.0F / Mixer::rate;
    const std::string chord = encodedTone(2);
    const Samples stereo = decodedInOneGo(chord);
    const Samples mono = decodedInOneGo(tone);
    // Both numbers must fall on joints of the buffers below: 2048 + 952 = 3000, and 3000 + 2048 +
    // 6 = 5054.
    const std::size_t later = 3000;
    const std::size_t louder = 5054;

    mixer.start(1, chord, 0, 0.5, false);
    Samples mixed;
    for (const std::size_t buffer : {2048, 952, 2048, 6, 4096, 998}) {
        if (mixed.size() == later) {
            mixer.start(2, tone, 0, 0.25, false);
        }
        if (mixed.size() == louder) {
            mixer.setVolume(2, 0.5);
        }
        Samples samples(buffer, 9);
        mixer.mix(samples);
        mixed.insert(mixed.end(), samples.begin(), samples.end());
    }
    // The mono tone is as long as the chord but starts 3000 values later, so 4096 more take in its
    // end and some silence.
    while (mixed.size() < stereo.size() + 4096) {
        Samples samples(2048, 9);
        mixer.mix(samples);
        mixed.insert(mixed.end(), samples.begin(), samples.end());
    }

    Samples expected;
    float gain = 0.25F;
    for (std::size_t left = 0; left < mixed.size(); left += Mixer::channels) {
        if (left >= louder) {
            gain = std::clamp(0.5F, gain - gainStep, gain + gainStep);
        }
        for (const std::size_t index : {left, left + 1}) {
            const float first = index < stereo.size() ? stereo[index] * 0.5F : 0;
            // Wraps to a huge number below 3000; the condition that follows keeps it from being
            // used as an index.
            const std::size_t second = index - later;
            expected.push_back(index >= later && second < mono.size() ? first + mono[second] * gain
                                                                      : first);
        }
    }
    // If the chord's channels were alike, a mix-up of left and right would go unseen.
    EXPECT_NE(stereo[1000], stereo[1001]);
    EXPECT_TRUE(mixed == expected);
}

// Muted, a loop is passed over undecoded; heard again, it goes on where it would have been, sample
// for sample. A sound that ran out meanwhile has ended.
TEST_F(MixerTest, ASilentTrackComesBackInItsPlace) {
    constexpr float gainStep = 100.0F / Mixer::rate;
    mixer.start(1, tone, 0, 0.5, true);
    mixer.start(2, encodedTone(2), 0, 0.5, false);
    std::size_t mixed = 0;
    for (int buffer = 0; buffer < 38; ++buffer) {
        // The third buffer still holds the 5 ms fade from 0.5 to 0, so silence is asked for only
        // from the fourth on.
        if (buffer == 2) {
            mixer.setGlobalVolume(0);
        }
        Samples samples(2048, 9);
        mixer.mix(samples);
        mixed += samples.size();
        if (buffer > 2) {
            ASSERT_EQ(peak(samples), 0) << buffer;
        }
    }
    mixer.setGlobalVolume(1);
    Samples heardAgain;
    for (int buffer = 0; buffer < 6; ++buffer) {
        Samples samples(2048, 9);
        mixer.mix(samples);
        heardAgain.insert(heardAgain.end(), samples.begin(), samples.end());
    }

    const std::int64_t length = 500 * framesAMillisecond;
    // 38 buffers of 2048 values are 38912 frames. At 48 frames a millisecond a pass has 24000, so
    // the loop comes back at frame 14912.
    Samples expected = decodedInOneGo(tone, static_cast<std::int64_t>(mixed / 2) % length);
    const Samples once = decodedInOneGo(tone);
    expected.insert(expected.end(), once.begin(), once.end());
    float gain = 0;
    for (std::size_t left = 0; left < heardAgain.size(); left += Mixer::channels) {
        gain = std::clamp(0.5F, gain - gainStep, gain + gainStep);
        expected[left] *= gain;
        expected[left + 1] *= gain;
    }
    expected.resize(heardAgain.size());
    // More than one pass has gone by, so the loop has wrapped and the chord has run out unheard.
    EXPECT_GT(mixed / 2, length);
    EXPECT_TRUE(heardAgain == expected);
}

TEST_F(MixerTest, NothingClicksEvenOnTheCrestOfAWave) {
    // 101 ms is 20.2 waves of 200 Hz, close to a crest, where a start without a fade would jump.
    mixer.start(1, tone, 101, 1, false);
    listen(50);
    mixer.setVolume(1, 0.2);
    listen(25);
    EXPECT_NEAR(peak(listen(25)), toneLevel * 0.2, 0.01);
    mixer.setGlobalVolume(5);
    listen(50);
    mixer.stop(1);
    listen(15);
    EXPECT_EQ(peak(listen(50)), 0);
    // The tone's own steps reach 0.5 * 2 * pi * 200 / rate, about 0.013 at 48 kHz, which leaves
    // little room for a jump.
    EXPECT_LT(largestStep(heard), 0.02);
}

TEST_F(MixerTest, ACrowdOfVoicesStaysInRangeAndDoesNotPushOutTheMusic) {
    mixer.start(1, tone, 0, 1, true);
    for (Speaker::Voice voice = 2; voice < 100; ++voice) {
        mixer.start(voice, tone, 0, 1, false);
    }
    // 600 ms outlast the 98 short voices of 500 ms, so the last check hears the loop alone at its
    // own level.
    const double loudest = peak(listen(600));
    EXPECT_GT(loudest, 0.9);
    EXPECT_LE(loudest, 1);
    EXPECT_NEAR(peak(listen(100)), toneLevel, 0.03);
}

TEST_F(MixerTest, DamagedFilesAreSilentAndDisturbNothing) {
    const std::string whole = readIfPresent(tone).value();
    const std::string damaged = tone + ".damaged";
    mixer.start(1, tone, 0, 1, true);
    mixer.start(2, tone + ".missing", 0, 1, true);
    mixer.start(3, tone, 9000, 1, false);
    Speaker::Voice voice = 4;
    // One path is rewritten for each case: no bytes, bytes that are not Opus, and a file cut after
    // 1000 bytes.
    for (const std::string& bytes : {std::string(), std::string("noise"), whole.substr(0, 1000)}) {
        replaceDurably(damaged, bytes);
        mixer.start(voice++, damaged, 0, 1, true);
    }
    EXPECT_NEAR(peak(listen(1000)), toneLevel, 0.03);
}

} // namespace
} // namespace engine
