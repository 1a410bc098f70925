#pragma once

#include <string_view>
#include <vector>

namespace velmora::sounds {

inline constexpr int sampleRate = 22050;

/// One sine wave of an instrument's tone.
struct Partial {
    double ratio; ///< of the note's frequency
    double level;
    double decay; ///< seconds to fall to 1/e
};

struct Instrument {
    double attack; ///< seconds
    std::vector<Partial> partials;
};

/// What one instrument plays. The score is a list of steps of equal length, separated by blanks: a note ("C5",
/// "F#4"), notes struck together ("C4+G4") or a rest ("."). Notes ring on until they die away. A bar line ("|")
/// takes no time.
struct Voice {
    const Instrument& instrument;
    double level;
    std::string_view score;
};

enum class Ending {
    FadeOut, ///< the last notes ring for a moment
    Loop,    ///< the last notes ring on into the beginning, so that the clip repeats without a seam
};

struct Tune {
    std::string_view name;
    double step; ///< seconds
    double peak; ///< the loudest sample, 0 to 1
    std::vector<Voice> voices;
    Ending ending = Ending::FadeOut;
};

/// Mono samples at `sampleRate`. Throws std::invalid_argument for a score that cannot be read.
std::vector<double> render(const Tune& tune);

} // namespace velmora::sounds
