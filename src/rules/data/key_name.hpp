#pragma once
// The shown name of an unlock key ("charm:echo", "table:marked", "system:bets").

#include <string>
#include <string_view>

namespace tumbra::Data {

std::string key_name(std::string_view key);

}  // namespace tumbra::Data
