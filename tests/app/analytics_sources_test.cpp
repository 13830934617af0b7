/*
 * Builds the sources over a null platform and an in-memory Meta, then reads each one back through
 * its callable.
 */
#include "app/analytics_sources.hpp"

#include <gtest/gtest.h>

#include "platform/null/null_platform.hpp"
#include "platform/storage/memory_storage.hpp"

namespace app {
namespace {

TEST(AnalyticsSources, ReportTheDisplaysSizeInPixelsNotTheWindows) {
    auto p = platform::make_null_platform(
        {.window_size = {390, 844}, .pixel_scale = 3, .screen_size = {430, 932}, .language = "de"});
    tumbra::MemoryStorage storage;
    tumbra::Meta meta(storage);
    tumbra::AnalyticsSources sources = analytics_sources(*p, meta);
    const auto screen = sources.screen();
    // 430 x 3 = 1290, and 932 x 3 = 2796 below; the window's size would have given 1170 by 2532.
    EXPECT_EQ(screen.width, 1290);
    EXPECT_EQ(screen.height, 2796);
    EXPECT_EQ(sources.language(), "de");
    EXPECT_TRUE(sources.stats_on());
    meta.toggle("stats");
    EXPECT_FALSE(sources.stats_on());
}

}  // namespace
}  // namespace app
