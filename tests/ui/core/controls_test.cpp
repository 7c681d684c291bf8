// The designed orders of the main window's controls.
#include <gtest/gtest.h>

#include "controls.h"
#include "recording_view.h"

namespace korvelin::ui {
namespace {

using enum Control;

// The order is a ring of eight: a step of 1 from Resultat1 gives Dnar, and a step of -1 from Dnar
// gives Resultat1. Checking both directions on the same pair proves that they undo each other.
TEST(TabOrder, GoesThroughTheControlsAsDesignedAndWrapsRoundBothWays) {
    const Control designed[] = {Dnar, dvnutr, L, Gamma, Raschet, Sbros, Vyhod, Resultat1};
    for (std::size_t i = 0; i < std::size(designed); ++i) {
        // The modulus closes the ring: for the last index, (7 + 1) % 8 is 0.
        const Control next = designed[(i + 1) % std::size(designed)];
        EXPECT_EQ(alongTabOrder(designed[i], 1), next) << "Tab from " << controlName(designed[i]);
        EXPECT_EQ(alongTabOrder(next, -1), designed[i]) << "Shift+Tab from " << controlName(next);
    }
}

// This chain differs from the tab order: Sbros leads back to Dnar instead of on to Vyhod, and
// Raschet, Vyhod and Resultat1 have no target, which is expected as an empty optional.
TEST(EnterChain, LeadsFieldByFieldToCalculateAndFromResetBackToTheFirstField) {
    const struct {
        Control from;
        std::optional<Control> to;
    } chain[] = {
        {Dnar, dvnutr},
        {dvnutr, L},
        {L, Gamma},
        {Gamma, Raschet},
        {Sbros, Dnar},
        {Raschet, std::nullopt},
        {Vyhod, std::nullopt},
        {Resultat1, std::nullopt},
    };
    for (const auto& step : chain) {
        EXPECT_EQ(enterChainTarget(step.from), step.to) << controlName(step.from);
    }
}

TEST(Controls, FieldsAndButtonsAreTellApartAndNamedAsDesigned) {
    // Resultat1 is neither a field nor a button, so one predicate cannot be replaced by the
    // negation of the other.
    const struct {
        Control control;
        const char* name;
        bool field;
        bool button;
    } controls[] = {
        {Dnar, "Dnar", true, false},
        {dvnutr, "dvnutr", true, false},
        {L, "L", true, false},
        {Gamma, "Gamma", true, false},
        {Raschet, "Raschet", false, true},
        {Sbros, "Sbros", false, true},
        {Vyhod, "Vyhod", false, true},
        {Resultat1, "Resultat1", false, false},
    };
    for (const auto& c : controls) {
        EXPECT_EQ(controlName(c.control), c.name);
        EXPECT_EQ(isField(c.control), c.field) << c.name;
        EXPECT_EQ(isButton(c.control), c.button) << c.name;
    }
}

}  // namespace
}  // namespace korvelin::ui
