// The screens read the run and the profile and cannot change them: every change is an action
// sent to the session. The compiler checks it here, on the types the screens are given.
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "meta/meta.hpp"
#include "screens/main.hpp"
#include "screens/screen.hpp"

namespace {

// A screen, to ask what it is given.
struct Probe : screens::Screen {
    using Screen::Screen;
    void build(ui::Control*) override {}
    using Screen::main;
    using Screen::run;
};

template <class M>
concept RunCanBeReplaced = requires(M& m) {
    m.run = nullptr;
};
template <class M>
concept ProfileCanBeWritten = requires(M& m) {
    m.meta().profile().tutorialDone = true;
};

static_assert(std::is_same_v<decltype(std::declval<Probe&>().run()), const tumbra::Run&>);
static_assert(std::is_same_v<decltype(std::declval<screens::Main&>().run()), const tumbra::Run*>);
static_assert(std::is_same_v<decltype(std::declval<screens::Main&>().session().run()), const tumbra::Run*>);
static_assert(std::is_same_v<decltype(std::declval<screens::Main&>().meta()), const tumbra::Meta&>);
static_assert(!std::is_assignable_v<decltype((std::declval<screens::Main&>().run()->s.money)), tumbra::Int>);
static_assert(!RunCanBeReplaced<screens::Main>);
static_assert(!ProfileCanBeWritten<screens::Main>);

TEST(ReadOnlyRun, TheScreensAreGivenTheRunAndTheProfileToReadOnly) {
    SUCCEED() << "checked when compiling";
}

}  // namespace
