// The main window's work kept where a view can lose it: what is kept after each change, what
// Reset and Exit forget, and what a window loaded again shows.
#include <gtest/gtest.h>

#include "kept_work.h"
#include "main_window_rules.h"
#include "recording_view.h"

namespace korvelin::ui {
namespace {

using enum Control;
using testing::RecordingView;

// The 3 is the inner diameter, not a wall: 3.14 / 4 x (57² - 3²) = 2543.4 mm², times 1000 mm is
// 2.5434 dm³, times 7.85 gives 19.966. With a fuller value of pi it would be 19.976.
const std::string kPipeLine = "Труба 57x3 L=1000 мм Масса 19.966 кг";
// An inner diameter of 0 gives this other wording, without the length: 3.14 / 4 x 50² x 1000 mm is
// 1.9625 dm³, times 7.85 gives 15.406.
const std::string kBarLine = "Масса круга 50 - 15.406 кг";

// A store of the view's, which puts restored texts into the view's fields.
class RecordingKeeper : public WorkKeeper {
  public:
    explicit RecordingKeeper(RecordingView& view) : view_(view) {}

    // Empty means nothing is kept. Tests also fill it beforehand to play a window loaded again.
    std::optional<KeptWork> stored;
    // "keep", "forget", in order.
    std::vector<std::string> log;

    // Reading is not logged, so the log holds changes to the store and nothing else.
    std::optional<KeptWork> kept() const override { return stored; }
    void keep(const KeptWork& work) override {
        stored = work;
        log.push_back("keep");
    }
    void forget() override {
        stored.reset();
        log.push_back("forget");
    }
    // Writes straight into the view's texts and reports no edit, so restoring does not by itself
    // lead to a keep.
    void restoreField(Control field, std::string_view text) override { view_.field(field) = text; }

  private:
    RecordingView& view_;
};

// The order of the members matters: the keeper and the rules both hold on to the view, so it is
// built first and destroyed last. The rules know nothing of the keeper until keepWorkIn is called.
struct Window {
    RecordingView view;
    RecordingKeeper keeper{view};
    MainWindowRules rules{view, [] { return DecimalSeparator{}; }, "korvelin"};

    // Setting the texts raises no event, so the edit is reported by hand, once for the four fields
    // together. One fill therefore means one "keep".
    void fill(const std::array<std::string, 4>& texts) {
        view.fields = texts;
        rules.fieldEdited();
    }
};

TEST(KeptWork, EachEditAndEachResultIsKeptWithTheListSoFar) {
    Window window;
    window.rules.keepWorkIn(window.keeper);
    EXPECT_EQ(window.keeper.stored, std::nullopt) << "nothing to keep before a change";
    window.fill({"57", "", "", ""});
    EXPECT_EQ(window.keeper.stored, (KeptWork{{"57", "", "", ""}, {}}));
    window.fill({"57", "3", "1000", "7.85"});
    window.rules.buttonClicked(Raschet);
    window.fill({"50", "0", "1000", "7.85"});
    window.rules.buttonClicked(Raschet);
    EXPECT_EQ(window.keeper.stored, (KeptWork{{"50", "0", "1000", "7.85"}, {kPipeLine, kBarLine}}));
    // A refusal lists nothing and changes nothing kept.
    window.keeper.log.clear();
    // An inner diameter of 10 in an outer one of 5 is refused. The single "keep" expected below
    // comes from this edit, and a second one would mean the refusal was kept too.
    window.fill({"5", "10", "1", "1"});
    window.rules.buttonClicked(Raschet);
    EXPECT_EQ(window.keeper.log, std::vector<std::string>{"keep"});
    EXPECT_EQ(window.keeper.stored->results, (std::vector{kPipeLine, kBarLine}));
}

TEST(KeptWork, ResetAndExitForgetIt) {
    const struct {
        const char* name;
        void (*act)(MainWindowRules&);
    } cases[] = {
        {"Reset", [](MainWindowRules& rules) { rules.buttonClicked(Sbros); }},
        {"Enter on Reset",
         [](MainWindowRules& rules) {
             rules.keyDown(Sbros, {Key::Enter, {}});
         }},
        {"Exit", [](MainWindowRules& rules) { rules.buttonClicked(Vyhod); }},
        {"the Exit menu item",
         [](MainWindowRules& rules) { rules.menuItemChosen(MenuItem::vyhod1); }},
        {"Ctrl+Q",
         [](MainWindowRules& rules) {
             rules.keyDown(Dnar, {Key::Q, {.ctrl = true}});
         }},
    };
    for (const auto& c : cases) {
        // A new window for each way out, so that no log or open state carries over to the next.
        Window window;
        window.rules.keepWorkIn(window.keeper);
        window.fill({"57", "3", "1000", "7.85"});
        window.rules.buttonClicked(Raschet);
        c.act(window.rules);
        EXPECT_EQ(window.keeper.stored, std::nullopt) << c.name;
        // The order counts: a "keep" after the "forget", say from the fields being cleared, would
        // store work that was just given up.
        EXPECT_EQ(window.keeper.log.back(), "forget") << c.name;
    }
    // After Reset the list starts again: only the lines since are kept.
    Window window;
    window.rules.keepWorkIn(window.keeper);
    window.fill({"57", "3", "1000", "7.85"});
    window.rules.buttonClicked(Raschet);
    window.rules.buttonClicked(Sbros);
    window.fill({"50", "0", "1000", "7.85"});
    window.rules.buttonClicked(Raschet);
    EXPECT_EQ(window.keeper.stored->results, std::vector{kBarLine});
}

TEST(KeptWork, AWindowLoadedAgainShowsWhatWasKeptWithTheFocusOnTheFirstField) {
    Window window;
    window.keeper.stored = KeptWork{{"50", "0", "1000", "7.85"}, {kPipeLine, kBarLine}};
    // The focus starts away from the first field so that its move there can be seen.
    window.view.focused = Gamma;
    // Handing over the keeper is what restores: the texts and lines must be in the view when this
    // returns.
    window.rules.keepWorkIn(window.keeper);
    EXPECT_EQ(window.view.fields, (std::array<std::string, 4>{"50", "0", "1000", "7.85"}));
    EXPECT_EQ(window.view.results, (std::vector{kPipeLine, kBarLine}));
    EXPECT_EQ(window.view.focused, Dnar);
    EXPECT_EQ(window.view.selectedAll, std::vector{Dnar});
    EXPECT_EQ(window.keeper.log, std::vector<std::string>{}) << "showing it again is no change";
    // The lines shown again stay in what is kept after the next result.
    window.rules.buttonClicked(Raschet);
    // The restored fields are still those of the bar, so calculating lists its line a second time.
    // Equal lines are not merged.
    EXPECT_EQ(window.keeper.stored->results, (std::vector{kPipeLine, kBarLine, kBarLine}));
}

TEST(KeptWork, NothingKeptShowsTheEmptyWindowAsAlways) {
    Window window;
    window.rules.keepWorkIn(window.keeper);
    EXPECT_EQ(window.view.fields, (std::array<std::string, 4>{}));
    EXPECT_EQ(window.view.results, std::vector<std::string>{});
    // An empty log also rules out a focus move or a clearing of the list.
    EXPECT_EQ(window.view.log, std::vector<std::string>{});
}

TEST(KeptWork, WithoutAKeeperTheWindowWorksAsAlways) {
    Window window;
    window.fill({"57", "3", "1000", "7.85"});
    window.rules.buttonClicked(Raschet);
    window.rules.buttonClicked(Sbros);
    EXPECT_EQ(window.view.results, std::vector<std::string>{});
    // The keeper exists but was not handed to the rules, so an edit, a result and a reset must all
    // pass it by.
    EXPECT_EQ(window.keeper.log, std::vector<std::string>{});
}

}  // namespace
}  // namespace korvelin::ui
