/*
 * Checks which directory user_data_dir picks from XDG_DATA_HOME and HOME, both set through guards
 * that undo the change at the end of their scope, since the environment belongs to the whole
 * process.
 */
#include "platform/storage/user_data_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace tumbra {
namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvVar {
  public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied, because the text getenv points to may change once the variable is set again. An
        // empty optional means the variable was not set, which differs from set to an empty text.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvVar() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserDataDir, PrefersXdgDataHome) {
    EnvVar xdg("XDG_DATA_HOME", "/data/home");
    EnvVar home("HOME", "/home/player");
    EXPECT_EQ(user_data_dir(), std::filesystem::path("/data/home/tumbra"));
}

TEST(UserDataDir, FallsBackToHomeWhenXdgIsUnsetEmptyOrRelative) {
    EnvVar home("HOME", "/home/player");
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        // Made inside the loop, so each value is undone before the next is tried.
        EnvVar xdg("XDG_DATA_HOME", value);
        EXPECT_EQ(user_data_dir(), std::filesystem::path("/home/player/.local/share/tumbra"));
    }
}

}  // namespace
}  // namespace tumbra
