#pragma once
// TableKey: the name of a line of a constant table (the settings, the sounds), checked when
// compiling: a name written in the code that the table lacks is an error, not a line that
// silently reads as missing.
//   using SettingKey = TableKey<Setting, SETTINGS, &Setting::key>;
//   meta.setting("fast");   // "fsat" would not compile
#include <optional>
#include <string_view>

namespace tumbra {

template <class Row, const auto& TABLE, std::string_view Row::*NAME>
class TableKey {
  public:
    static constexpr const Row* find_row(std::string_view name) {
        for (const Row& row : TABLE)
            if (row.*NAME == name) return &row;
        return nullptr;
    }

    // A name written in the code: one the table lacks does not compile.
    consteval TableKey(const char* name) : row_(find_row(name)) {
        if (!row_) throw "not a name of its table";
    }
    constexpr TableKey(const Row& row) : row_(&row) {}
    // A name read at run time (from a file or a recording); none for one the table lacks.
    static std::optional<TableKey> find(std::string_view name) {
        const Row* row = find_row(name);
        return row ? std::optional<TableKey>(*row) : std::nullopt;
    }

    constexpr std::string_view text() const { return row_->*NAME; }
    constexpr const Row& row() const { return *row_; }
    constexpr operator std::string_view() const { return text(); }

  private:
    const Row* row_;
};

}  // namespace tumbra
