#pragma once
// A hash of a short list of integers and texts that gives the same answer on every
// machine, compiler and build: 64-bit FNV-1a over a canonical byte form of the list.
// The Rail's offers depend on it, so a run shows the same wagers after a reload.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace tumbra {

using HashValue = std::variant<std::int64_t, std::string_view>;

// 64-bit FNV-1a of the bytes.
std::uint64_t fnv1a64(std::string_view bytes);

// The canonical form: each integer as "i" and its decimal digits, each text as "s", its
// length in decimal, ":" and the text; every value closed by ";". So 12 and "12", or
// ("a;", "") and ("a", ";"), never share a form.
std::string canonical_form(std::initializer_list<HashValue> values);

std::uint64_t stable_hash(std::initializer_list<HashValue> values);

}  // namespace tumbra
