#include "screens/kit/feat_moment.hpp"

#include "platform/platform.hpp"
#include "rules/data/key_name.hpp"
#include "rules/run.hpp"
#include "screens/kit/kit_host.hpp"
#include "screens/kit/slams.hpp"
#include "session/outcome.hpp"
#include "session/sound.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui.hpp"

namespace screens {

void _comp_moment(KitHost& main, const tumbra::Data::Feat& feat) {
    // The slam's label lives on Main's moments layer, so the toast never outlives Main.
    _slam(main, "COMP!", [&main, line = _comp_line(feat)] {
        main.toast(line);
        main.sound().sfx("comp", 1.2f);
    });
}

std::string _comp_line(const tumbra::Data::Feat& feat) {
    return session::feat_line(feat);
}

}  // namespace screens
