#pragma once
// The number texts every screen prints scores, chips and Mult with.
//   commas(1234567)        -> "1,234,567"
//   short_number(1500000)  -> "1.5M"
//   _chips_text(12345)     -> "12.3K"
//   _mult_text(2.25)       -> "2.25"
//   money_text(-5)         -> "-$5"
// `short` is a C++ keyword, so the shortened form is called short_number.
#include <cstdint>
#include <string>

namespace screens {

std::string commas(std::int64_t n);
// Below `from` in absolute value the full number with commas; above it one to three significant
// digits with "K", "M" or "B".
std::string short_number(std::int64_t n, std::int64_t from = 100000);
std::string _chips_text(std::int64_t chips);
// Dollars: "$1,250", a debt as "-$5", and the short form from $100,000 on ("$250K", "-$1.5M"), so
// no amount, however far out, outgrows the header or the button it sits in.
std::string money_text(std::int64_t dollars);
// As wide as money_text gets for any amount up to $99,999 and for every shortened one: the room a
// cash display keeps so that nothing beside it moves as the cash changes.
inline constexpr const char* WIDEST_MONEY = "$99,999";
std::string _mult_text(double mult);

}  // namespace screens
