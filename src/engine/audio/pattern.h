#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Json;
class Reader;

/// A line of music on a grid of equal steps.
struct Pattern {
    struct Note {
        int step = 0;
        int steps = 1;      ///< How long it is held.
        int semitones = 0;  ///< Above the A of 440 Hz.
        float volume = 1;
    };

    /// One word a step: a note ("c4", "f#3", "bb2"), a chord ("a3+c4+e4"), a drum's hit ("x") or soft hit ("o"), a
    /// rest ("."), or "-", which holds the step before. Bar lines ("|") take no time. Throws on anything else.
    static Pattern Parse(std::string_view text);
    void ReadJson(const Json& json, Reader& reader);

    std::vector<Note> notes;
    int steps = 0;
};

}  // namespace engine
