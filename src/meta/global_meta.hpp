#pragma once

#include "meta/meta.hpp"

namespace tumbra {

// The one Meta of the running game. The program makes its Meta when it starts, before the first
// screen, and installs it here; tests install their own or none.
void install_meta(Meta* meta);
// The installed Meta; calling it with none installed is a programming error.
Meta& meta();
bool has_meta();

}  // namespace tumbra
