// The words of faces and tickets that more than one screen prints: the name of a waiting face
// and a card's serial.
#include "screens/pack/face_words.hpp"

#include <gtest/gtest.h>

#include "screens/pack/pack_words.hpp"

namespace {

TEST(FaceWords, PendingNamesCoverUpgradesAndSplitKinds) {
    EXPECT_EQ(screens::_pending_name("glass"), "Glass Face");
    EXPECT_EQ(screens::_pending_name("bridge"), "Bridge Face");
}

TEST(PackWords, ASerialIsFourDigitsAndStableForOnePack) {
    const std::vector<tumbra::Ticket> pack{{"level", "pair", ""}, {"encore", "n6", ""}};
    const std::string key = screens::pack_text(pack);
    const std::string a = screens::ticket_serial(key, 0);
    EXPECT_EQ(a.size(), 8u);
    EXPECT_EQ(a.substr(0, 4), "No. ");
    EXPECT_EQ(a, screens::ticket_serial(key, 0));
    EXPECT_NE(a, screens::ticket_serial(key, 1));
    EXPECT_NE(key, screens::pack_text({pack[1], pack[0]}));
}

}  // namespace
