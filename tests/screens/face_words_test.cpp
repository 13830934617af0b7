// The words of faces and tickets that other screens print too: a face's numbers and a card's
// serial.
#include "screens/pack/face_words.hpp"

#include <gtest/gtest.h>

#include "screens/pack/pack_words.hpp"

namespace {

TEST(FaceWords, AFaceTextShowsASplitFacesSecondNumber) {
    tumbra::Die die;
    die.split[2] = "load";
    die.split[5] = "bridge";
    die.split[3] = "shave";
    EXPECT_EQ(screens::_face_text(die, 0), "1");
    EXPECT_EQ(screens::_face_text(die, 2), "3/6");
    EXPECT_EQ(screens::_face_text(die, 3), "4/1");
    EXPECT_EQ(screens::_face_text(die, 5), "6/1");
}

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
