/*
 * Turns a line of text into notes on a grid. Bar lines become spaces, and the remaining words go
 * through AddStep in order, each taking one step. That order matters, because a hold lengthens
 * notes that are already written.
 */
#include "engine/audio/pattern.h"

#include "engine/assets/json.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr float kSoftHitVolume = 0.45f;

/// A letter's place is its semitones above C.
constexpr std::string_view kScale = "c d ef g a b";
constexpr int kConcertPitch = 4 * 12 + 9;  // semitones from c0 to a4

std::vector<std::string> Words(std::string_view text, std::string_view separator) {
    std::vector<std::string> words = Split(text, separator);
    std::erase(words, "");
    return words;
}

// "f#3" gives 3 * 12 + 5 + 1 - 57 = -15. The name must not be empty, which Words ensures by
// dropping empty words.
int SemitonesOf(std::string_view name) {
    const auto letter = kScale.find(name.front());
    const int octave = name.back() - '0';
    const int accidental = name.size() == 3 ? (name[1] == '#') - (name[1] == 'b') : 0;
    // A three-character name whose middle is neither "#" nor "b" has an accidental of 0, so the
    // size test rejects it.
    if (letter == kScale.npos || octave < 0 || octave > 9 || name.size() != (accidental == 0 ? 2 : 3)) {
        Fail(R"("{}" is not a note such as "c4", "f#3" or "bb2")", name);
    }
    return octave * 12 + static_cast<int>(letter) + accidental - kConcertPitch;
}

void AddStep(Pattern& pattern, std::string_view word) {
    const int step = pattern.steps++;
    if (word == "-") {
        // The comparison adds 1 to just those notes that end where this step begins. A whole chord
        // is held together, and a hold after a rest changes nothing.
        for (Pattern::Note& note : pattern.notes) note.steps += note.step + note.steps == step;
    } else if (word == "x" || word == "o") {
        pattern.notes.push_back({.step = step, .volume = word == "x" ? 1 : kSoftHitVolume});
    } else if (word != ".") {
        for (const std::string& name : Words(word, "+"))
            pattern.notes.push_back({.step = step, .semitones = SemitonesOf(name)});
    }
}

}  // namespace

Pattern Pattern::Parse(std::string_view text) {
    Pattern pattern;
    for (const std::string& word : Words(ReplaceAll(text, "|", " "), " ")) AddStep(pattern, word);
    if (pattern.steps == 0) Fail("there are no notes");
    return pattern;
}

void Pattern::ReadJson(const Json& json, Reader&) { *this = Parse(json.AsString()); }

}  // namespace engine
