#include "tunes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace velmora::sounds {
namespace {

// A plucked string loses its upper harmonics first; a bell and a wooden bar have few, widely spaced overtones.
const Instrument zither{0.006, {{1, 1, 0.55}, {2, 0.45, 0.3}, {3, 0.22, 0.18}, {4, 0.1, 0.11}, {5, 0.05, 0.07}}};
const Instrument harp{0.012, {{1, 1, 0.7}, {2, 0.3, 0.4}, {3, 0.08, 0.2}}};
const Instrument bell{0.004, {{1, 1, 0.32}, {2, 0.2, 0.2}, {2.76, 0.1, 0.09}, {5.4, 0.04, 0.04}}};
const Instrument marimba{0.005, {{1, 1, 0.17}, {2, 0.12, 0.1}, {4, 0.18, 0.04}}};

// The music stays well under the teacher's voice, and a wrong answer is never louder than a right one.
constexpr double music = 0.25;
constexpr double soft = 0.35;
constexpr double clear = 0.5;

// Everything is in the pentatonic scale C D E G A, so no effect clashes with the music under it.
// clang-format off
const std::vector<Tune> tunes = {
    {"main_sound", 0.3, music, {
        {zither, 1.0, "E5 .  G5 A5 .  G5 | E5 .  D5 C5 .  .  | D5 .  E5 G5 .  E5 | D5 .  .  .  .  .  | "
                      "E5 .  G5 A5 .  C6 | A5 .  G5 E5 .  .  | D5 .  E5 D5 C5 A4 | C5 .  .  .  .  .  | "
                      "A4 .  C5 D5 .  E5 | G5 .  E5 D5 .  C5 | A4 .  C5 E5 .  D5 | D5 .  .  .  G4 .  "},
        {harp,   0.6, "C3 G3 E4 .  G3 .  | A2 E3 C4 .  E3 .  | G2 D3 G3 .  D4 .  | G2 D3 A3 D4 A3 G3 | "
                      "C3 G3 E4 .  G3 .  | A2 E3 C4 .  E3 .  | D3 A3 D4 G2 D3 .  | C3 G3 C4 E4 C4 G3 | "
                      "A2 E3 A3 .  C4 .  | C3 G3 E4 .  G3 .  | A2 E3 A3 .  C4 .  | G2 D3 A3 D4 .  .  "},
        {bell,   0.2, ".  .  .  .  .  .  | .  .  .  .  .  .  | .  .  .  .  .  .  | .  .  .  G6 .  D6 | "
                      ".  .  .  .  .  .  | .  .  .  .  .  .  | .  .  .  .  .  .  | .  .  .  E6 .  C6 "}},
     Ending::Loop},

    // Answers: the longer the run, the longer the flourish.
    {"success1", 0.11, clear, {{bell, 1, "G5 C6"}}},
    {"success2", 0.09, clear, {{bell, 1, "E5 G5 C6 E6"}}},
    {"success3", 0.08, clear, {{bell, 1, "C5 E5 G5 C6 E6 . C6+G6"}, {harp, 0.5, "C4 . . G4 . . E5"}}},
    {"fail1",    0.16, soft,  {{marimba, 1, "E4 C4"}}},
    {"fail2",    0.15, soft,  {{marimba, 1, "G4 E4 D4"}}},
    {"fail3",    0.16, soft,  {{marimba, 1, "A4 G4 E4 . G4"}}},

    // The score view, a star landing in it, and the two stage-clear views.
    {"quiz_result", 0.1, clear, {{zither, 1, "C5 D5 E5 G5 A5 . G5 . E5+C6 . ."},
                                 {harp, 0.6, "C4 .  .  .  .  . G3 . C4+G4"}}},
    {"star",        0.05, soft, {{bell, 1, "A6"}}},
    {"stage_clear", 0.12, clear, {{zither, 1, "G4 C5 E5 G5 . E5 G5 . A5 . C6       . . . ."},
                                  {harp, 0.6, "C3 .  .  G3 . .  E4 . D4 . C3+G3+E4"},
                                  {bell, 0.4, ".  .  .  .  . .  .  . .  . E6       G6 C7"}}},
    {"stage_bonus", 0.09, clear, {{zither, 1, "C5 E5 G5 . A5 . E5+C6"},
                                  {harp, 0.6, "C4 .  .  . G3 . C4+G4"},
                                  {bell, 0.5, ".  .  .  . .  . .     . G6 C7 . G6 C7 . A6 E7"}}},

    // Encouragement at the end and in the middle of a step, around the daily quiz, and for a good recording.
    {"cheerup",        0.13, clear, {{marimba, 1, "C5 E5 G5 . A5 G5 C6 ."}, {harp, 0.5, "C4 . . . G3 . C4+E4"}}},
    {"cheerup_step",   0.12, clear, {{marimba, 1, "G4 C5 D5 E5 . G5"}, {harp, 0.4, ". C4 . . . E4"}}},
    {"daily_start",    0.14, clear, {{marimba, 1, "G4 G4 C5 . D5 G5"}, {bell, 0.3, ". . . . . D6"}}},
    {"daily_clear",    0.11, clear, {{bell, 1, "E5 G5 A5 C6 . A5 C6+E6 ."}, {harp, 0.6, "C4 . . G4 . . C4+E4"}}},
    {"voice_complete", 0.08, clear, {{bell, 1, "C6 E6 G6"}}},
};
// clang-format on

} // namespace

const Tune& tuneNamed(std::string_view name)
{
    const auto found = std::ranges::find(tunes, name, &Tune::name);
    if (found == tunes.end())
        throw std::invalid_argument("no tune is named " + std::string(name));
    return *found;
}

} // namespace velmora::sounds
