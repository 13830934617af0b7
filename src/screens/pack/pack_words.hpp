#pragma once
// What an open pack says: its title, each ticket's card words and the detail panel's heading and
// text, the serial printed on a card, and which tickets are rare. Plain functions of the run, so
// the cards, the panel and the tests read the same words.
#include <string>
#include <vector>

#include "rules/run.hpp"

namespace screens {

// A text form of the ticket list: a new pack is one whose form differs from the last seen.
std::string pack_text(const std::vector<tumbra::Ticket>& pack);

// "FACE PACK", "JUMBO PACK" or "TICKET PACK".
std::string pack_title(const std::vector<tumbra::Ticket>& pack);

// A box's level now (1 before any ticket).
tumbra::Int box_level(const tumbra::Run& run, const std::string& box);

// The detail panel for a picked ticket; `violet` marks the two rarest headings.
struct TicketWords {
    std::string heading, text;
    bool violet = false;
};
TicketWords ticket_words(const tumbra::Run& run, const tumbra::Ticket& t);

// A scorecard ticket card: the band's label, the large text in the middle and its stamp ("" for none).
struct CardWords {
    std::string band, big, stamp;
};
CardWords card_words(const tumbra::Run& run, const tumbra::Ticket& t);

// A face ticket card: the band and the stamp ("" for none); its name is face_ticket_name.
CardWords face_card_words(const tumbra::Ticket& t);
std::string face_ticket_name(const tumbra::Ticket& t);

// Every ticket but a level-up and a Red, Blue, Gold or Glass Face deals with a fanfare.
bool rare_ticket(const tumbra::Ticket& t);

// "No. 0417": stable for one pack, so a card keeps its number across rebuilds.
std::string ticket_serial(const std::string& pack_text, int index);

}  // namespace screens
