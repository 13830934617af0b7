#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/profile.hpp"
#include "meta/saved_file.hpp"
#include "meta/settings_table.hpp"
#include "platform/storage/storage.hpp"

namespace tumbra {

class Run;
namespace Data {
struct Feat;
}

// What outlives a run: the player's profile (meta.json), the run in progress (run.json), and the
// feats that unlock content. The profile is read when Meta is made and written after every change.
class Meta {
  public:
    // Reads the profile from the storage. Nothing is written unless an old profile is granted the
    // feats its records prove.
    explicit Meta(Storage& storage);

    static constexpr std::string_view PROFILE_FILE = "meta.json";
    static constexpr std::string_view RUN_FILE = "run.json";

    // The profile; screens read it, and the tutorial's end changes it and then calls save.
    Profile& profile() { return profile_; }
    const Profile& profile() const { return profile_; }

    // Writes the whole profile to meta.json; false when it could not be written.
    bool save();

    bool setting(SettingKey key) const;
    void toggle(SettingKey key);

    // Marks content ("charm", "trick", "boss") as found; saves when it is new.
    void discover(std::string_view kind, std::string_view id);
    bool found(std::string_view kind, std::string_view id) const;

    bool tip_seen(std::string_view id) const;
    void see_tip(std::string_view id);

    // Writes run.json, or removes it when the run is lost; false when the file could not be
    // changed. The run is then still held here, so that resuming never rolls it back.
    bool save_run(const Run& run);
    // The saved run: the one held in memory while it is newer than run.json, otherwise the file's;
    // none when run.json is missing or cannot be read back as a run.
    std::unique_ptr<Run> load_run();
    // Whether the saved run can be resumed (neither lost nor won).
    bool has_run();
    // Removes run.json; false when it is still there.
    bool clear_run();

    // The storage the files live in (the run's recording lives beside run.json).
    Storage& storage() { return storage_; }

    // Whether the last write to either file failed.
    bool write_failed() const { return write_failed_; }
    // Whether the run held in memory is newer than run.json, whose last change failed.
    bool run_unsaved() const { return unsaved_run_.has_value(); }
    // True once for each spell of failed writes: the player is told when saving starts failing,
    // and again only after writes have worked in between.
    bool take_write_warning();

    // Adds a finished run to the profile and saves; returns the lines of what it newly opened.
    std::vector<std::string> record_end(const Run& run, bool won);

    // Feats and unlocks.
    bool earned(std::string_view id) const;
    // What is locked for a run started now.
    std::vector<std::string> locked_keys() const;
    bool unlocked(std::string_view key) const;
    // The first feat whose unlocks hold the key, or null.
    static const Data::Feat* feat_for(std::string_view key);
    static int _nights_cleared(const Run& run);
    bool _met(std::string_view id, const Run& run, bool won) const;
    // Earns every feat whose condition holds now; returns them in feat order.
    std::vector<const Data::Feat*> check(const Run* run, bool won = false);
    // Grants the feats that an old profile's records prove, and saves.
    void _grant_earned();
    bool set_ok(std::string_view set) const;

  private:
    // Whether the key names a charm, trick or boss that the player has found.
    bool found_content(std::string_view key) const;
    // Whether the feat, listing the key, keeps it locked.
    bool locks(const Data::Feat& feat, std::string_view key) const;
    std::size_t found_count(std::string_view kind) const;
    // Notes the outcome of a write to either file; returns it.
    bool note_write(bool written);
    // run.json's run as it is on disk.
    std::unique_ptr<Run> load_run_file();

    Storage& storage_;
    Profile profile_;
    SavedFile profile_file_;
    SavedFile run_file_;
    // While run.json could not follow the run: its saved text, or "" when the run is gone.
    std::optional<std::string> unsaved_run_;
    bool write_failed_ = false;
    bool warning_due_ = false;
};

}  // namespace tumbra
