#include "meta/meta.hpp"

#include <utility>

namespace tumbra {

Meta::Meta(Storage& storage)
    : storage_(storage),
      profile_file_(storage, std::string(PROFILE_FILE)),
      run_file_(storage, std::string(RUN_FILE)) {
    auto text = profile_file_.read_text();
    if (!text) return;
    ProfileRead read = read_profile_text(*text);
    // A file that lost anything in the reading is kept whole before the first write replaces it.
    if (!read.readable || read.dropped) profile_file_.mark_unreadable();
    if (!read.readable) return;
    profile_ = std::move(read.profile);
    if (!read.has_comps) _grant_earned();
}

bool Meta::save() {
    return note_write(profile_file_.write(write_profile(profile_)));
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
    return it != profile_.settings.end() ? it->second : key.row().on;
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
