// What the main window's design fixes, whatever the places it gives: the button row, the column
// of fields in the Enter chain's order, each field's label before it and its unit after it. The
// views and their tests build from the description's places, so only here would a control
// moved to another's place show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "controls.h"
#include "printing.h"

namespace korvelin::ui {
namespace {

const ControlDescription& described(int index) {
    return kMainControls[static_cast<std::size_t>(index)];
}

// The controls of a kind, as they stand along an axis (left to right, or top to bottom).
std::vector<Control> standing(ControlKind kind, int ControlDescription::*axis) {
    std::vector<Control> controls;
    for (std::size_t index = 0; index < kMainControls.size(); ++index) {
        if (kMainControls[index].kind == kind) {
            controls.push_back(static_cast<Control>(index));
        }
    }
    std::stable_sort(controls.begin(), controls.end(), [axis](Control a, Control b) {
        return described(a).*axis < described(b).*axis;
    });
    return controls;
}

bool shareARow(const ControlDescription& a, const ControlDescription& b) {
    return a.top < b.top + b.height && b.top < a.top + a.height;
}

TEST(MainForm, TheButtonsStandLeftToRightAsCalculateResetExitInOneRow) {
    const std::vector<Control> row = standing(ControlKind::Button, &ControlDescription::left);
    ASSERT_EQ(row, (std::vector<Control>{Control::Raschet, Control::Sbros, Control::Vyhod}));
    const std::string_view captions[] = {"Рассчитать", "Сброс", "Выход"};
    for (std::size_t at = 0; at < row.size(); ++at) {
        EXPECT_EQ(described(row[at]).caption, captions[at]);
        EXPECT_EQ(described(row[at]).top, described(row.front()).top) << nameOf(row[at]);
        if (at > 0) {
            const ControlDescription& before = described(row[at - 1]);
            EXPECT_LE(before.left + before.width, described(row[at]).left) << nameOf(row[at]);
        }
    }
}

TEST(MainForm, TheFieldsStandTopToBottomInTheEnterChainsOrder) {
    std::vector<Control> chain;
    for (std::optional<Control> at = kFields.front(); at && isField(*at);
         at = enterChainTarget(*at)) {
        chain.push_back(*at);
    }
    ASSERT_EQ(chain, std::vector<Control>(kFields.begin(), kFields.end()));
    EXPECT_EQ(enterChainTarget(chain.back()), Control::Raschet);

    const std::vector<Control> column = standing(ControlKind::Edit, &ControlDescription::top);
    EXPECT_EQ(column, chain);
    for (std::size_t at = 1; at < column.size(); ++at) {
        const ControlDescription& above = described(column[at - 1]);
        EXPECT_LE(above.top + above.height, described(column[at]).top) << nameOf(column[at]);
        EXPECT_EQ(described(column[at]).left, above.left) << nameOf(column[at]);
    }
}

// The label that stands in `labels` for the control, if any.
std::optional<int> labelFor(std::span<const Buddy> labels, Control control) {
    for (const Buddy& buddy : labels) {
        if (buddy.control == control) {
            return buddy.label;
        }
    }
    return std::nullopt;
}

struct FieldLabels {
    Control field;
    std::string_view name;
    std::string_view unit;
};

TEST(MainForm, EachFieldHasItsNameBeforeItAndItsUnitAfterItInItsRow) {
    const FieldLabels designed[] = {
        {Control::Dnar, "D - наружный диаметр", "мм"},
        {Control::dvnutr, "d - внутренний диаметр", "мм"},
        {Control::L, "L - длина", "мм"},
        {Control::Gamma, "Плотность материала", "кг/дм3"},
    };
    for (const FieldLabels& row : designed) {
        SCOPED_TRACE(nameOf(row.field));
        const ControlDescription& field = described(row.field);
        const std::optional<int> name = labelFor(kMainForm.buddies, row.field);
        const std::optional<int> unit = labelFor(kMainForm.descriptions, row.field);
        ASSERT_TRUE(name && unit);
        const ControlDescription& before = described(*name);
        const ControlDescription& after = described(*unit);
        EXPECT_EQ(before.caption, row.name);
        EXPECT_EQ(after.caption, row.unit);
        EXPECT_TRUE(shareARow(before, field));
        EXPECT_TRUE(shareARow(after, field));
        EXPECT_LE(before.left + before.width, field.left);
        EXPECT_LE(field.left + field.width, after.left);
    }
}

}  // namespace
}  // namespace korvelin::ui
