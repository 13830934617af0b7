#include "meta/meta.hpp"

#include <utility>

#include "rules/json_text.hpp"
#include "rules/run.hpp"

namespace tumbra {

Meta::Meta(Storage& storage)
    : storage_(storage),
      profile_file_(storage, std::string(PROFILE_FILE)),
      run_file_(storage, std::string(RUN_FILE)),
      previous_file_(storage, std::string(PREVIOUS_PROFILE_FILE)) {
    read_profile_file();
    finish_end();
}

Meta::~Meta() = default;

void Meta::read_profile_file() {
    auto text = profile_file_.read_text();
    // A file the game may not open is not a missing one: it is left alone, and the player is told
    // as for a failed save.
    if (profile_file_.refused()) {
        note_write(false);
        return;
    }
    if (!text && !profile_file_.unreadable()) {
        first_start_ = true;
        return;
    }
    auto file = text ? parse_object(*text) : std::nullopt;
    ProfileRead read = file ? read_profile(*file) : ProfileRead{};
    if (!file) {
        // A damaged file falls back on the copy kept before the last write, then on what can be
        // read of the file itself.
        auto previous = previous_file_.read();
        ProfileRead from_previous = previous ? read_profile(*previous) : ProfileRead{};
        if (from_previous.readable && !from_previous.dropped) {
            read = std::move(from_previous);
            profile_kept_ = "its previous copy was used";
        } else {
            if (text) read = read_profile_text(*text);
            profile_kept_ = read.readable ? "what could be read was kept" : "the defaults were used";
        }
    } else if (read.dropped) {
        profile_kept_ = "what could be read was kept";
    }
    // A file that lost anything in the reading is kept whole before the first write replaces it.
    if (!profile_kept_.empty()) profile_file_.mark_unreadable();
    if (!read.readable) return;
    profile_ = std::move(read.profile);
    if (!read.has_comps) _grant_earned();
}

bool Meta::save() {
    return note_write(profile_file_.write(write_profile(profile_), PREVIOUS_PROFILE_FILE));
}

std::vector<std::string> Meta::take_notices() {
    std::vector<std::string> notices;
    if (run_file_.unreadable()) run_file_.keep_aside();
    if (auto kept = run_file_.take_kept())
        notices.push_back("Your saved run could not be read. It was kept as " + *kept + ".");
    // The profile in memory is written at once, so the file kept aside is never the only copy.
    if (profile_file_.unreadable()) save();
    if (auto kept = profile_file_.take_kept())
        notices.push_back("Your profile could not be read whole: " + profile_kept_ + ". It was kept as " +
                          *kept + ".");
    return notices;
}

bool Meta::note_write(bool written) {
    if (!written && !write_failed_) warning_due_ = true;
    write_failed_ = !written;
    return written;
}

bool Meta::take_write_warning() {
    return std::exchange(warning_due_, false);
}

bool Meta::setting(SettingKey key) const {
    auto it = profile_.settings.find(key.text());
    return it != profile_.settings.end() ? it->second : key.row().initial != 0;
}

int Meta::value(SettingKey key) const {
    auto it = profile_.values.find(key.text());
    return it != profile_.values.end() ? it->second : key.row().initial;
}

void Meta::set_value(SettingKey key, int value) {
    const int step = nearest_step(key.row(), value);
    if (step == this->value(key)) return;
    profile_.values.insert_or_assign(std::string(key.text()), step);
    save();
}

void Meta::follow_system(SettingKey key, bool on) {
    // Only a change from the default is kept, so a first profile reads as before where the
    // system asks for nothing.
    if (first_start_ && key.row().is_switch() && on != (key.row().initial != 0))
        profile_.settings.insert_or_assign(std::string(key.text()), on);
}

void Meta::toggle(SettingKey key) {
    profile_.settings.insert_or_assign(std::string(key.text()), !setting(key));
    save();
}

void Meta::discover(std::string_view kind, std::string_view id) {
    auto kind_it = profile_.found.find(kind);
    if (kind_it == profile_.found.end()) kind_it = profile_.found.emplace(std::string(kind), IdSet{}).first;
    if (kind_it->second.insert(std::string(id)).second) save();
}

bool Meta::found(std::string_view kind, std::string_view id) const {
    auto it = profile_.found.find(kind);
    return it != profile_.found.end() && it->second.contains(id);
}

bool Meta::tip_seen(std::string_view id) const {
    return profile_.tips.contains(id);
}

void Meta::see_tip(std::string_view id) {
    profile_.tips.insert(std::string(id));
    save();
}

}  // namespace tumbra
