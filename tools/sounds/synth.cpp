/*
 * Turns a written score into samples by adding up decaying sine waves. render sizes the clip by
 * the longest voice, then strike adds each note at its step, so voices and ringing notes mix by
 * plain addition. The fade and the scaling to the peak work on the finished mix and so come last.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

namespace velmora::sounds {
namespace {

// Must not be shorter than fadeSeconds: this tail guarantees fadeOut enough samples even for a
// tune of one short step.
constexpr double ringSeconds = 0.6;
constexpr double fadeSeconds = 0.35;
/// After this many decay times a partial is below what 16 bits can hold.
constexpr double audibleDecays = 10;

std::size_t toSamples(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream stream{std::string(text)};
    for (std::string piece; std::getline(stream, piece, separator);) {
        // Without this the extra blanks that line up a score would count as steps, and frequencyOf
        // could get a note with no characters.
        if (!piece.empty())
            pieces.push_back(piece);
    }
    return pieces;
}

std::vector<std::string> stepsOf(const Voice& voice)
{
    auto steps = split(voice.score, ' ');
    std::erase(steps, "|");
    return steps;
}

double frequencyOf(const std::string& note)
{
    // A letter's position is its distance from C in semitones, with blanks for the sharps. C5
    // gives 12 + 0 - 9 = 3 above A4, about 523 Hz; F#4 gives 5 + 1 - 9 = -3, about 370 Hz.
    constexpr std::string_view scale = "C D EF G A B";
    const bool sharp = note.size() == 3 && note[1] == '#';
    const auto letter = scale.find(note.front());
    const int octave = note.back() - '0';
    if (note.size() != (sharp ? 3U : 2U) || letter == std::string_view::npos || octave < 0 || octave > 9)
        throw std::invalid_argument("not a note: " + note);
    const int semitonesAboveA4 = (octave - 4) * 12 + static_cast<int>(letter) + (sharp ? 1 : 0) - 9;
    return 440 * std::exp2(semitonesAboveA4 / 12.0);
}

/// Adds one note, from sample `start` on, to the clip.
void strike(std::vector<double>& clip, std::size_t start, double frequency, const Voice& voice, Ending ending)
{
    for (const Partial& partial : voice.instrument.partials) {
        const double hertz = frequency * partial.ratio;
        if (hertz >= sampleRate / 2.0)
            continue; // it would fold back as an unrelated tone
        // A loop keeps the full length, and the modulo below wraps it into the beginning.
        // Otherwise the note is cut at the clip's end and the modulo changes nothing.
        std::size_t length = toSamples(partial.decay * audibleDecays);
        if (ending != Ending::Loop)
            length = std::min(length, clip.size() - start);
        for (std::size_t i = 0; i < length; ++i) {
            const double time = static_cast<double>(i) / sampleRate;
            const double envelope = std::min(1.0, time / voice.instrument.attack) * std::exp(-time / partial.decay);
            clip[(start + i) % clip.size()] +=
                voice.level * partial.level * envelope * std::sin(2 * std::numbers::pi * hertz * time);
        }
    }
}

void fadeOut(std::vector<double>& clip)
{
    const std::size_t length = toSamples(fadeSeconds);
    for (std::size_t i = 0; i < length; ++i)
        clip[clip.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(length);
}

void normalise(std::vector<double>& clip, double peak)
{
    const auto [lowest, highest] = std::ranges::minmax(clip);
    const double gain = peak / std::max(-lowest, highest);
    for (double& sample : clip)
        sample *= gain;
}

} // namespace

std::vector<double> render(const Tune& tune)
{
    std::size_t stepCount = 0;
    for (const Voice& voice : tune.voices)
        stepCount = std::max(stepCount, stepsOf(voice).size());
    const std::size_t stepLength = toSamples(tune.step);
    // For "quiz_result", 11 steps of 2205 samples and a tail of 13230 make 37485, or 1.7 seconds.
    // In a loop a tail would delay the beat at each repeat.
    std::vector<double> clip(stepCount * stepLength + (tune.ending == Ending::Loop ? 0 : toSamples(ringSeconds)));

    for (const Voice& voice : tune.voices) {
        std::size_t start = 0;
        for (const std::string& step : stepsOf(voice)) {
            if (step != ".") {
                for (const std::string& note : split(step, '+'))
                    strike(clip, start, frequencyOf(note), voice, tune.ending);
            }
            start += stepLength;
        }
    }
    if (tune.ending == Ending::FadeOut)
        fadeOut(clip);
    // Follows the fade, which could otherwise pull the loudest sample below the peak.
    normalise(clip, tune.peak);
    return clip;
}

} // namespace velmora::sounds
