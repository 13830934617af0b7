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
    // Reads the profile from the storage, and finishes the end of a run that the last session
    // left half-recorded. Nothing else is written unless an old profile is granted the feats its
    // records prove.
    explicit Meta(Storage& storage);
    ~Meta();

    static constexpr std::string_view PROFILE_FILE = "meta.json";
    static constexpr std::string_view PREVIOUS_PROFILE_FILE = "meta.json.prev";
    static constexpr std::string_view RUN_FILE = "run.json";

    // A new run's id, drawn from the machine's entropy.
    static std::string new_run_id();

    // The profile; screens read it, and the tutorial's end changes it and then calls save.
    Profile& profile() { return profile_; }
    const Profile& profile() const { return profile_; }

    // Writes the whole profile to meta.json; false when it could not be written.
    bool save();

    bool setting(SettingKey key) const;  // a switch
    void toggle(SettingKey key);
    int value(SettingKey key) const;            // a setting with steps: the stored step or its default
    void set_value(SettingKey key, int value);  // to the nearest step, saved when it changes
    // On the first start (no profile yet) a switch follows the system's preference; it is
    // written with the profile's first save. A later start keeps the player's own choice.
    void follow_system(SettingKey key, bool on);

    // Marks content ("charm", "trick", "boss") as found; saves when it is new.
    void discover(std::string_view kind, std::string_view id);
    bool found(std::string_view kind, std::string_view id) const;

    bool tip_seen(std::string_view id) const;
    void see_tip(std::string_view id);

    // Writes run.json, or removes it when the run is lost and its end screen left; false when the
    // file could not be changed. The run is then still held here, so that resuming never rolls it back.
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

    // Records a finished run, exactly once whenever the game may stop: run.json takes the run's
    // end, then the profile adds it to its records and notes the run's id; a lost run's file stays
    // until its end screen is left. Returns the lines of what it newly opened; none for an end already
    // recorded.
    std::vector<std::string> record_end(const Run& run, bool won);
    // The player leaves a run's end screen: a lost run's file goes, a won one is kept as won.
    void leave_end(const Run& run);
    // Whether a finished run's file stays on disk: until the player leaves its end screen.
    bool keeps_end_file(const Run& run) const;
    // A run whose end screen was up when the game last stopped, with what its end opened when it
    // was recorded only at this start; handed over once.
    struct ShownEnd {
        std::unique_ptr<Run> run;
        std::vector<std::string> unlocked;
    };
    std::optional<ShownEnd> take_shown_end();

    // What the player is told once about files kept aside ("Your saved run could not be read.
    // It was kept as run.json.unreadable.1."). Unreadable files are moved aside now, so the names
    // are the real ones.
    std::vector<std::string> take_notices();

    // The day it is (UTC) by the machine's clock, which dates the runs remembered.
    void set_today(DayNumber day) { today_ = day; }
    DayNumber today() const { return today_; }
    // Notes the cards of the run under way once a Point ends, and saves them.
    void follow_run(const Run& run);
    // A run was started: when it is today's daily run, counts the try.
    void note_start(const Run& run);
    // Whether today's daily run has been finished.
    bool daily_done() const;
    // The cards of the run's Points so far; none when the trail kept is another run's.
    std::vector<NightCards> run_cards(const Run& run) const;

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
    // The run's cards into the history's trail; whether they changed.
    bool follow_trail(const Run& run);
    // The finished run at the head of the history, and into the daily record when it was one.
    void remember_run(const Run& run, bool won);
    // Whether the key names a charm, trick or boss that the player has found.
    bool found_content(std::string_view key) const;
    // Whether the feat, listing the key, keeps it locked.
    bool locks(const Data::Feat& feat, std::string_view key) const;
    std::size_t found_count(std::string_view kind) const;
    // Notes the outcome of a write to either file; returns it.
    bool note_write(bool written);
    // Writes run.json; while it fails, the run in memory is the one to resume.
    bool write_run(const Run& run);
    // run.json's run as it is on disk; none for a run whose end the profile holds.
    std::unique_ptr<Run> load_run_file();
    // Reads meta.json, or its previous copy when it is damaged, or what can be saved of it.
    void read_profile_file();
    // Whether the profile holds this end of the run (a loss also ends a won run).
    bool end_recorded(const Run& run, bool won) const;
    // Whether the profile holds an end that leaves nothing of the run to play.
    bool over_in_profile(const Run& run) const;
    // Adds the run's numbers to the profile's records.
    void count_end(const Run& run, bool won);
    // Finishes an end that the last session began to record.
    void finish_end();

    Storage& storage_;
    Profile profile_;
    SavedFile profile_file_;
    SavedFile run_file_;
    SavedFile previous_file_;
    // What reading the profile kept, for the notice: "" when it read cleanly.
    std::string profile_kept_;
    std::optional<ShownEnd> shown_end_;
    // While run.json could not follow the run: its saved text, or "" when the run is gone.
    std::optional<std::string> unsaved_run_;
    bool write_failed_ = false;
    bool first_start_ = false;  // no profile file was found
    bool warning_due_ = false;
    DayNumber today_ = NO_DAY;
};

}  // namespace tumbra
