/*
 * Computes the sound effects as waves of numbers around -1 to 1 and stores them as 16-bit mono
 * WAVE files. SoundEffects pairs each file name with the function that makes its samples; those
 * functions end in Finish, which fades and converts the wave. Noise comes from generators with
 * fixed seeds, so repeated runs give the same samples.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "asset_random.h"
#include "tool_messages.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

int Samples(double seconds) {
    return static_cast<int>(seconds * kSampleRate);
}

double Time(int i) {
    return static_cast<double>(i) / kSampleRate;
}

std::int16_t ToSample(double v) {
    // Louder values are cut off rather than wrapped round: 1.5 becomes 32000 and -0.5 becomes
    // -16000, within the 16-bit range.
    return static_cast<std::int16_t>(std::clamp(v, -1.0, 1.0) * 32000);
}

// Fades the first and last few samples so that no effect starts or ends with a crack.
std::vector<std::int16_t> Finish(const std::vector<double>& wave) {
    std::vector<std::int16_t> out(wave.size());
    // At most a quarter of the wave, so the two fades never meet. Below four samples the fade is 0
    // and neither division is reached. With 64 samples of fade, sample 16 gets a gain of 0.25.
    const int fade = std::min<int>(64, static_cast<int>(wave.size()) / 4);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        double gain = 1;
        const int fromEnd = static_cast<int>(wave.size() - 1 - i);
        if (static_cast<int>(i) < fade) gain = static_cast<double>(i) / fade;
        if (fromEnd < fade) gain = std::min(gain, static_cast<double>(fromEnd) / fade);
        out[i] = ToSample(wave[i] * gain);
    }
    return out;
}

// A piece pushing against the table's edge: a low thud with a short knock.
std::vector<std::int16_t> Bump() {
    AssetRandom random(11);
    std::vector<double> wave(Samples(0.14));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = Time(static_cast<int>(i));
        // The thud's pitch starts at 70 + 60 = 130 Hz and settles near 70 Hz as the exponential
        // dies away.
        const double thud =
            std::sin(2 * kPi * (70 + 60 * std::exp(-t * 40)) * t) * std::exp(-t * 28);
        const double knock = (random.Fraction() * 2 - 1) * std::exp(-t * 180);
        wave[i] = 0.8 * thud + 0.35 * knock;
    }
    return Finish(wave);
}

// A short wooden click; pitch sets pick-up (high) apart from drop (low).
std::vector<double> Click(double pitch, double length, std::uint32_t seed) {
    AssetRandom random(seed);
    std::vector<double> wave(Samples(length));
    double smoothed = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = Time(static_cast<int>(i));
        // Moves halfway to each new noise value, which takes off the harshest highs: after a value
        // of 0.8 it stands at 0.4, after a following 0 at 0.2.
        smoothed += 0.5 * ((random.Fraction() * 2 - 1) - smoothed);
        const double tone = std::sin(2 * kPi * pitch * t) * std::exp(-t * 120);
        wave[i] = 0.7 * tone + 0.4 * smoothed * std::exp(-t * 300);
    }
    return wave;
}

std::vector<std::int16_t> PickUpClick() {
    return Finish(Click(2200, 0.04, 21));
}

std::vector<std::int16_t> DropClick() {
    std::vector<double> wave = Click(950, 0.06, 31);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = Time(static_cast<int>(i));
        wave[i] += 0.3 * std::sin(2 * kPi * 180 * t) * std::exp(-t * 60);
    }
    return Finish(wave);
}

// A bell-like note: a fundamental and two softer partials, decaying.
double Bell(double frequency, double t, double decay) {
    // Lets a caller delay a note by passing a time that starts below zero.
    if (t < 0) return 0;
    // The note swells to full strength in 2.5 milliseconds, which avoids a hard start.
    const double attack = std::min(1.0, t * 400);
    // Dividing by 1 + 0.4 + 0.15 = 1.55 keeps the note within -1 to 1.
    return attack * std::exp(-t * decay) *
           (std::sin(2 * kPi * frequency * t) + 0.4 * std::sin(2 * kPi * frequency * 2.01 * t) +
            0.15 * std::sin(2 * kPi * frequency * 3.02 * t)) /
           1.55;
}

// Two pieces joining: a fifth sounded together.
std::vector<std::int16_t> JoinTone() {
    std::vector<double> wave(Samples(0.35));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = Time(static_cast<int>(i));
        // 990 is one and a half times 660, a fifth. The weights add up to 0.9, so the sum needs no
        // cutting.
        wave[i] = 0.55 * Bell(660, t, 12) + 0.35 * Bell(990, t, 14);
    }
    return Finish(wave);
}

// The puzzle completed: a rising major arpeggio that rings out.
std::vector<std::int16_t> CompletionChime() {
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    std::vector<double> wave(Samples(1.3));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = Time(static_cast<int>(i));
        double sum = 0;
        // The notes enter 0.12 seconds apart and overlap. When the last one starts, the first has
        // decayed to about 0.28, so the factor 0.3 keeps the sum below 1.
        for (int n = 0; n < 4; ++n)
            sum += Bell(notes[n], t - 0.12 * n, 3.5);
        wave[i] = 0.3 * sum;
    }
    return Finish(wave);
}

// A piece turning: noise swelling and fading while its brightness sweeps up.
std::vector<std::int16_t> TurnWhoosh() {
    AssetRandom random(61);
    std::vector<double> wave(Samples(0.25));
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double progress = static_cast<double>(i) / wave.size();
        const double cutoff = 0.03 + 0.25 * progress;
        const double noise = random.Fraction() * 2 - 1;
        // Two smoothing steps in a row; their difference drops both the lowest and the highest
        // parts of the noise. Raising the cutoff from 0.03 towards 0.28 moves what remains
        // upwards.
        low += cutoff * (noise - low);
        band += cutoff * (low - band);
        // The squared half sine is zero at the start and close to zero at the end, with its peak
        // in the middle.
        const double envelope = std::sin(kPi * progress);
        wave[i] = 2.5 * (low - band) * envelope * envelope;
    }
    return Finish(wave);
}

// Lowest byte first, as WAVE files require, whatever the machine's own order: 0x1234 in two bytes
// becomes 34 12.
void PutWord(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

// The table holds functions, so no sound is computed until a caller invokes one.
const std::vector<SoundEffect>& SoundEffects() {
    static const std::vector<SoundEffect> effects = {
        {"xoc.wav", Bump},      {"click1.wav", PickUpClick},  {"click2.wav", DropClick},
        {"toca.wav", JoinTone}, {"fin.wav", CompletionChime}, {"gira.wav", TurnWhoosh},
    };
    return effects;
}

bool WriteWave(const std::string& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's header make 36, plus the samples.
    PutWord(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutWord(out, 16, 4);  // fmt chunk size
    PutWord(out, 1, 2);   // PCM
    PutWord(out, 1, 2);   // mono
    PutWord(out, kSampleRate, 4);
    PutWord(out, kSampleRate * 2, 4);  // bytes per second
    PutWord(out, 2, 2);                // block align
    PutWord(out, 16, 2);               // bits per sample
    out.write("data", 4);
    PutWord(out, dataBytes, 4);
    for (std::int16_t s : samples)
        PutWord(out, static_cast<std::uint16_t>(s), 2);
    // Closed before the check, so that errors from writing the last buffer count; a failed opening
    // shows up here as well.
    out.close();
    if (!out) {
        ToolFailure("cannot write " + path);
        return false;
    }
    return true;
}
