#pragma once

#include <fstream>
#include <sstream>

#include "engine/assets/content_files.h"

namespace test {

/// Lays the fixtures' sample screen, "ui/sample_screen", over the game's content, whose widgets it is made of.
inline void ProvideSampleScreen() {
    for (const auto& entry : std::filesystem::directory_iterator("tests/fixtures/ui")) {
        const std::string text = (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
        engine::ContentFiles::Get().Provide("ui/" + entry.path().stem().string(), text);
    }
}

}  // namespace test
