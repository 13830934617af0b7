/*
 * Builds display strings from 64-bit integers and doubles. commas writes a number in full;
 * short_number falls back to it below a threshold and otherwise divides by the largest unit that
 * fits. The chip, money and Mult texts each choose a threshold or rounding and hand over to these
 * two or to tumbra::Run, so a change to short_number shows in all three.
 */
#include "screens/kit/number_text.hpp"

#include <array>
#include <cmath>
#include <cstdio>

#include "rules/run.hpp"

namespace screens {

std::string commas(std::int64_t n) {
    // The magnitude as unsigned, so the most negative number has one too.
    std::uint64_t m = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    std::string digits = std::to_string(m);
    std::string out;
    // The first group takes one to three digits, never none, so no comma leads: 1234567 has seven
    // digits and starts with "1", 123456 has six and starts with "123".
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        out += ',';
        out.append(digits, i, 3);
    }
    return n < 0 ? "-" + out : out;
}

namespace {

// x with up to `decimals` decimals, trailing zeros (and a bare point) dropped.
std::string trimmed(double x, int decimals) {
    std::array<char, 64> buf{};
    std::snprintf(buf.data(), buf.size(), "%.*f", decimals, x);
    std::string s(buf.data());
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

}  // namespace

std::string short_number(std::int64_t n, std::int64_t from) {
    const double v = static_cast<double>(n);
    if (std::fabs(v) < static_cast<double>(from)) return commas(n);
    struct Unit {
        double size;
        char letter;
    };
    // 0.9995 of a unit already rounds to 1 of it, so 999,600 is "1M" rather than "1000K".
    for (const Unit u : {Unit{1e9, 'B'}, Unit{1e6, 'M'}, Unit{1e3, 'K'}}) {
        const double x = v / u.size;
        const double ax = std::fabs(x);
        if (ax < 0.9995) continue;
        // From 1 to 999 of a unit this keeps three significant digits: 12345 gives x = 12.345, one
        // decimal, "12.3K".
        const int decimals = ax >= 100 ? 0 : ax >= 10 ? 1 : 2;
        return trimmed(x, decimals) + u.letter;
    }
    return commas(n);
}

std::string _chips_text(std::int64_t chips) {
    return short_number(chips, 10000);
}

std::string money_text(std::int64_t dollars) {
    const std::string amount = short_number(dollars);
    // A negative amount comes back with its minus first, so dropping one character leaves the bare
    // figure: "-5", "5", "-$5".
    return dollars < 0 ? "-$" + amount.substr(1) : "$" + amount;
}

std::string _mult_text(double mult) {
    if (mult >= 1000) return short_number(static_cast<std::int64_t>(std::floor(mult)), 1000);
    if (mult >= 100) return commas(static_cast<std::int64_t>(std::llround(mult)));
    if (mult >= 10) return tumbra::Run::num(std::round(mult * 10) / 10);
    return tumbra::Run::num(tumbra::Run::fmt(mult));
}

}  // namespace screens
