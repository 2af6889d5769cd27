#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "game/root/start.h"
#include "playtest/robot.h"

namespace playtest {
namespace {

constexpr float kFirstScreen = 3;  // seconds after the start, when the terms are shown and nothing moves
constexpr float kLobby = 1;        // seconds in the lobby, once its screens have come in
constexpr int kBlock = 10;         // pixels of the smaller picture, in each way, that are averaged together
// Of full brightness. Edges fall a little differently at every size; a glyph missing from a line of text changes
// its blocks by far more.
constexpr float kMostBlockDifference = 0.12f;
constexpr float kMostMeanDifference = 0.004f;

/// The picture in blocks of `block` pixels, each the average of its colours.
std::vector<Vec3> Averaged(const Picture& picture, int block) {
    std::vector<Vec3> blocks;
    for (int top = 0; top + block <= picture.Height(); top += block) {
        for (int left = 0; left + block <= picture.Width(); left += block) {
            Vec3 sum{};
            for (int y = top; y < top + block; ++y) {
                for (int x = left; x < left + block; ++x) {
                    const Color color = picture.ColorAt(x, y);
                    sum += Vec3(color.r, color.g, color.b);
                }
            }
            blocks.push_back(sum / static_cast<float>(block * block));
        }
    }
    return blocks;
}

/// The first screen, or else the lobby after it, in the device's `language`.
Picture Screen(glm::ivec2 size, SystemLanguage language, bool lobby) {
    RunSettings settings;
    settings.size = size;
    GameRun run(settings);
    Device::Get().SimulateLanguage(language);
    game::StartGame();
    Robot hands(run);
    hands.Wait(kFirstScreen);
    if (lobby) {
        hands.ReachLobby();
        hands.Wait(kLobby);
    }
    return run.TakePicture();
}

class ScreenSizesTest : public testing::TestWithParam<std::tuple<SystemLanguage, bool>> {};

/// Every glyph is drawn, at four times the size too: the larger picture, averaged down, is the smaller one.
TEST_P(ScreenSizesTest, AtFourTimesTheSizeAScreenIsTheSamePicture) {
    const auto [language, lobby] = GetParam();
    const std::vector<Vec3> small = Averaged(Screen({540, 960}, language, lobby), kBlock);
    const std::vector<Vec3> large = Averaged(Screen({2160, 3840}, language, lobby), 4 * kBlock);
    ASSERT_EQ(small.size(), large.size());
    float total = 0, most = 0;
    for (std::size_t i = 0; i < small.size(); ++i) {
        const Vec3 difference = glm::abs(small[i] - large[i]);
        most = std::max({most, difference.x, difference.y, difference.z});
        total += (difference.x + difference.y + difference.z) / 3;
    }
    EXPECT_LT(most, kMostBlockDifference) << "mean " << total / static_cast<float>(small.size());
    EXPECT_LT(total / static_cast<float>(small.size()), kMostMeanDifference);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenSizesTest,
                         testing::Combine(testing::Values(SystemLanguage::English, SystemLanguage::Spanish),
                                          testing::Bool()),
                         [](const auto& info) {
                             return fmt::format("{}{}", EnumName(std::get<0>(info.param)),
                                                std::get<1>(info.param) ? "Lobby" : "FirstScreen");
                         });

}  // namespace
}  // namespace playtest
