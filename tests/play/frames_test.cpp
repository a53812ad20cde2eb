#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "driver/full_flow.h"
#include "engine/host/host.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "game/shell/screens/end_popup_systems.h"

// Pictures of the game at fixed moments, which changes to how it is drawn must keep. They are
// stored in tests/fixtures/frames/. With RILLWORKS_STORE_FRAMES set to a folder, the test writes
// its frames there instead of comparing them: scripts/frames does that for a whole tree.
namespace Testing {
namespace {

using namespace std::chrono_literals;

/// The most by which a picture may differ from the stored one: on average over the picture, and on
/// average over any small block of it, so that one thing drawn otherwise cannot hide in the rest.
constexpr double mostMeanDifference = 2.0 / 255;
constexpr int blockSide = 8;
constexpr double mostBlockDifference = 16.0 / 255;

struct Difference {
    double mean = 0;        ///< in the channel where it is largest
    double worstBlock = 0;  ///< likewise
};

Difference Compare(const Engine::Bitmap& stored, const Engine::Bitmap& drawn) {
    const auto channels = [](Engine::Pixel pixel) {
        return std::array<int, 3>{pixel.r, pixel.g, pixel.b};
    };
    const auto differenceAt = [&](int x, int y, int channel) {
        return std::abs(channels(stored.At(x, y))[channel] - channels(drawn.At(x, y))[channel]);
    };
    Difference difference;
    for (int channel = 0; channel < 3; ++channel) {
        double sum = 0;
        for (int top = 0; top + blockSide <= stored.height; top += blockSide) {
            for (int left = 0; left + blockSide <= stored.width; left += blockSide) {
                double block = 0;
                for (int y = top; y < top + blockSide; ++y) {
                    for (int x = left; x < left + blockSide; ++x)
                        block += differenceAt(x, y, channel);
                }
                sum += block;
                difference.worstBlock =
                    std::max(difference.worstBlock, block / (blockSide * blockSide * 255.0));
            }
        }
        difference.mean = std::max(difference.mean, sum / (stored.width * stored.height * 255.0));
    }
    return difference;
}

/// Each pixel's difference, made four times as bright, to look at beside the two pictures.
Engine::Bitmap DifferencePicture(const Engine::Bitmap& stored, const Engine::Bitmap& drawn) {
    constexpr int gain = 4;
    Engine::Bitmap picture(stored.width, stored.height);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const auto off = [&](std::uint8_t Engine::Pixel::*channel) {
            const int difference = std::abs(stored.pixels[i].*channel - drawn.pixels[i].*channel);
            return static_cast<std::uint8_t>(std::min(gain * difference, 255));
        };
        picture.pixels[i] = {off(&Engine::Pixel::r), off(&Engine::Pixel::g), off(&Engine::Pixel::b),
                             255};
    }
    return picture;
}

struct Moment {
    const char* name;
    int levelNo;
    bool popup;  ///< the level is won, and the popup that says so has sprung into place
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

const Moment moments[] = {{"level_03", 3, false},
                          {"level_09", 9, false},
                          {"level_15", 15, false},
                          {"level_complete", 3, true}};

Engine::Bitmap Shoot(const Moment& moment) {
    Game game({.graphics = true});
    OpenInFullFlow(game, moment.levelNo, moment.popup ? Winning::Allowed : Winning::Never);
    if (moment.popup) {
        const bool shown = game.RunUntil([] {
            return Engine::FindBehaviour<QuarnGame::UI::ContinueButtonSerialized>() != nullptr;
        });
        if (!shown) throw std::runtime_error("the level was not won");
        RunUnseen(game, 1s);
    }
    game.Step();
    return Engine::Graphics::CaptureScreen();
}

class Frames : public testing::TestWithParam<Moment> {};

TEST_P(Frames, LookAsStored) {
    const Moment& moment = GetParam();
    const std::string file = std::string(moment.name) + ".png";
    const Engine::Bitmap drawn = Shoot(moment);
    if (const char* folder = std::getenv("RILLWORKS_STORE_FRAMES")) {
        drawn.SavePng(std::filesystem::path(folder) / file);
        return;
    }

    const auto stored = Engine::Bitmap::Decode(
        Engine::Files::ReadText(Engine::ExecutableFolder() / "fixtures" / "frames" / file));
    ASSERT_EQ(stored.width, drawn.width);
    ASSERT_EQ(stored.height, drawn.height);
    const Difference difference = Compare(stored, drawn);
    std::printf("%s differs by %.2f / 255 on average, and by %.2f / 255 in its worst block\n",
                moment.name, difference.mean * 255, difference.worstBlock * 255);
    EXPECT_LE(difference.mean, mostMeanDifference);
    EXPECT_LE(difference.worstBlock, mostBlockDifference);
    if (HasFailure()) {
        const auto folder = Engine::ExecutableFolder() / "frames";
        std::filesystem::create_directories(folder);
        drawn.SavePng(folder / file);
        DifferencePicture(stored, drawn).SavePng(folder / (std::string(moment.name) + "_diff.png"));
        ADD_FAILURE() << "the picture drawn and its difference from the stored one are in "
                      << folder.string();
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, Frames, testing::ValuesIn(moments),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Testing
