// The about box's keys, version text and place.
#include <gtest/gtest.h>

#include "about_box_rules.h"
#include "version.h"

namespace korvelin::ui {
namespace {

TEST(AboutBoxKeys, EscapeCancelsAnywhereAndOnlyAPlainEnterOnOKAccepts) {
    using enum AboutControl;
    using enum AboutKeyAction;
    const Modifiers none, shift{true}, ctrl{false, true}, alt{false, false, true},
        altGr{false, false, false, true};
    const struct {
        AboutControl focused;
        Key key;
        Modifiers modifiers;
        AboutKeyAction action;
    } cases[] = {
        {Memo1, Key::Escape, none, Reject},    {OKButton, Key::Escape, none, Reject},
        {Memo1, Key::Escape, ctrl, Reject},    {OKButton, Key::Escape, shift, Reject},
        {OKButton, Key::Enter, none, Accept},  {Memo1, Key::Enter, none, Ignore},
        {OKButton, Key::Enter, shift, Ignore}, {OKButton, Key::Enter, ctrl, Ignore},
        {OKButton, Key::Enter, alt, Ignore},   {OKButton, Key::Enter, altGr, Ignore},
        {Memo1, Key::Tab, none, PassOn},       {OKButton, Key::F1, none, PassOn},
        {Memo1, Key::Q, ctrl, PassOn},         {OKButton, Key::Other, none, PassOn},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(aboutBoxKeyDown(c.focused, {c.key, c.modifiers}), c.action)
            << "focus " << int(c.focused) << " key " << int(c.key);
    }
}

TEST(AboutBoxVersion, FollowsTheProjectVersion) {
    EXPECT_EQ(aboutBoxVersionText(), version::aboutBox);
    EXPECT_EQ(aboutBoxVersionText(),
              "V " + std::to_string(version::major) + "." + std::to_string(version::minor));
    if (version::full == "1.0.0") {
        EXPECT_EQ(aboutBoxVersionText(), "V 1.0");
    }
}

TEST(CentredFrame, StandsInTheMiddleOfTheScreenThatHoldsIt) {
    const struct {
        int width, height;
        Rect screen;
        Point at;
    } cases[] = {
        {334, 300, {0, 0, 1024, 768}, {345, 234}},
        {335, 301, {0, 0, 1024, 768}, {344, 233}},
        {334, 300, {1024, 0, 1280, 1024}, {1497, 362}},
        {334, 300, {-1280, 100, 1280, 1024}, {-807, 462}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(centredFramePosition(c.width, c.height, c.screen), c.at);
    }
}

TEST(AboutBoxPlacement, IsCentredAtTheFirstShowingOnly) {
    AboutBoxPlacement placement;
    EXPECT_TRUE(placement.centreBeforeShowing());
    EXPECT_FALSE(placement.centreBeforeShowing());
    EXPECT_FALSE(placement.centreBeforeShowing());
}

}  // namespace
}  // namespace korvelin::ui
