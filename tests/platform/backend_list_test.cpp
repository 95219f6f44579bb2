// The choice of backend: by name when asked, else the first real screen
// that opens; the simulated screen is never taken unasked, so a program
// without a display fails with "No screen available".
#include "platform/backend/backend_list.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend/current_backend.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/startup/platform_startup.h"

namespace win {
namespace {

TEST(BackendList, OffersTheRealScreenFirstAndTheSimulatedOneOnRequestOnly) {
    const auto list = BackendList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_STREQ(list[0].name, "sdl");
    EXPECT_TRUE(list[0].real_screen);
    EXPECT_STREQ(list[1].name, "headless");
    EXPECT_FALSE(list[1].real_screen);
    EXPECT_TRUE(list[1].available());
}

TEST(BackendList, OpensTheHeadlessBackendWhenAskedWithItsScreenSize) {
    BackendConfig config;
    config.screen_width = 320;
    config.screen_height = 200;
    std::unique_ptr<Backend> backend = OpenBackend(BackendList(), "headless", config);
    ASSERT_NE(backend, nullptr);
    EXPECT_STREQ(backend->Name(), "headless");
    EXPECT_EQ(backend->ScreenSize().cx, 320);
    EXPECT_EQ(backend->ScreenSize().cy, 200);
    EXPECT_EQ(OpenBackend(BackendList(), "no-such-backend", config), nullptr);
}

// A list of stand-ins: which entries were asked to open, and which open.
std::vector<std::string> g_tried;

std::unique_ptr<Backend> Attempt(const char* name, bool opens) {
    g_tried.push_back(name);
    return opens ? std::make_unique<HeadlessBackend>(8, 8) : nullptr;
}

bool Yes() {
    return true;
}
bool No() {
    return false;
}

std::unique_ptr<Backend> BrokenScreen(const BackendConfig&) {
    return Attempt("broken", false);
}
std::unique_ptr<Backend> GoodScreen(const BackendConfig&) {
    return Attempt("good", true);
}
std::unique_ptr<Backend> Simulated(const BackendConfig&) {
    return Attempt("simulated", true);
}

TEST(BackendList, UnaskedTakesTheFirstAvailableRealScreenThatOpens) {
    const BackendEntry list[] = {
        {"simulated", false, Yes, Simulated},
        {"missing", true, No, GoodScreen},
        {"broken", true, Yes, BrokenScreen},
        {"good", true, Yes, GoodScreen},
    };
    g_tried.clear();
    EXPECT_NE(OpenBackend(list, "", BackendConfig{}), nullptr);
    EXPECT_EQ(g_tried, (std::vector<std::string>{"broken", "good"}));
}

TEST(BackendList, WithoutARealScreenNothingIsChosen) {
    const BackendEntry list[] = {
        {"missing", true, No, GoodScreen},
        {"broken", true, Yes, BrokenScreen},
        {"simulated", false, Yes, Simulated},
    };
    g_tried.clear();
    EXPECT_EQ(OpenBackend(list, "", BackendConfig{}), nullptr);
    EXPECT_EQ(g_tried, (std::vector<std::string>{"broken"}));
    // Asked for by name, an unavailable entry is not opened either.
    EXPECT_EQ(OpenBackend(list, "missing", BackendConfig{}), nullptr);
    EXPECT_NE(OpenBackend(list, "simulated", BackendConfig{}), nullptr);
}

// SDL cannot start a driver that does not exist; without SDL there is no
// real screen at all. Either way the start-up says so and fails.
TEST(PlatformStartup, SaysSoWhenNoScreenCanBeHad) {
    const char* before = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = before != nullptr ? before : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    ::testing::internal::CaptureStderr();
    const BOOL started = PlatformStartupWith(PlatformOptions{});
    const std::string written = ::testing::internal::GetCapturedStderr();
    if (before != nullptr) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_FALSE(started);
    EXPECT_EQ(written, "No screen available\n");
    EXPECT_EQ(CurrentBackend(), nullptr);
}

}  // namespace
}  // namespace win
