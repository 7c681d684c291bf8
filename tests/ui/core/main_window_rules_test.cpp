// The main window's rules on a recording view: the three key stages, the commands, the guard
// around every handler and the decimal separator read again on a settings change.
#include <gtest/gtest.h>

#include <stdexcept>

#include "main_window_rules.h"
#include "recording_view.h"

namespace korvelin::ui {
namespace {

using enum Control;
using testing::RecordingView;

constexpr const char* kPipeLine = "Труба 57x3 L=1000 мм Масса 19.966 кг";
const std::array<std::string, 4> kFilled = {"57", "3", "1000", "7.85"};

constexpr Modifiers kNone;
constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kCtrl{.ctrl = true};
constexpr Modifiers kAlt{.alt = true};
constexpr Modifiers kAltGr{.altGr = true};
constexpr Modifiers kCtrlShift{.shift = true, .ctrl = true};
constexpr Modifiers kCtrlAlt{.ctrl = true, .alt = true};
constexpr Modifiers kCtrlAltGr{.ctrl = true, .altGr = true};

struct Form {
    RecordingView view;
    DecimalSeparator separator;
    int separatorReads = 0;
    MainWindowRules rules{view,
                          [this] {
                              ++separatorReads;
                              return separator;
                          },
                          "Korvelin"};
};

enum class Effect { None, About, Exit, Result, Reset };

struct KeyCase {
    const char* name;
    Control focused;
    const char* text;  // the focused field's text; null: as filled
    Key key;
    Modifiers modifiers;
    Control focusAfter;
    std::optional<BoxKind> box;
    std::string boxText;
    Effect effect;
    bool taken;               // the platform's own handling of the key must not run
    bool selectsAll = false;  // the field the focus lands on has its whole text selected
};

const std::string kNotANumber(refusalMessage(OutcomeKind::ConversionFailure));
const std::string kNegativeDnar = "Диаметр не может быть отрицательным!";

class KeyDown : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyDown, RunsTheStagesInOrder) {
    const KeyCase& c = GetParam();
    Form f;
    f.view.fields = kFilled;
    if (c.text && isField(c.focused)) {
        f.view.field(c.focused) = c.text;
    }
    f.view.focused = c.focused;
    const auto fieldsBefore = f.view.fields;

    const bool taken = f.rules.keyDown(c.focused, {c.key, c.modifiers});

    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(f.view.focused, c.focusAfter);
    ASSERT_EQ(f.view.boxes.size(), c.box ? 1u : 0u);
    if (c.box) {
        EXPECT_EQ(f.view.boxes[0].kind, *c.box);
        EXPECT_EQ(f.view.boxes[0].text, c.boxText);
    }
    EXPECT_EQ(f.view.aboutShowings, c.effect == Effect::About ? 1 : 0);
    EXPECT_EQ(f.view.terminations, c.effect == Effect::Exit ? 1 : 0);
    EXPECT_EQ(f.view.results, c.effect == Effect::Result ? std::vector<std::string>{kPipeLine}
                                                         : std::vector<std::string>{});
    if (c.effect == Effect::Reset) {
        EXPECT_EQ(f.view.fields, (std::array<std::string, 4>{}));
    } else {
        EXPECT_EQ(f.view.fields, fieldsBefore);
    }
    EXPECT_EQ(f.view.selectedAll,
              c.selectsAll ? std::vector<Control>{c.focusAfter} : std::vector<Control>{});
}

const KeyCase kKeyCases[] = {
    // The Enter chain and its checks; Enter is taken everywhere.
    {"Dnar57Enter", Dnar, nullptr, Key::Enter, kNone, dvnutr, {}, "", Effect::None, true, true},
    {"Dnar0Enter", Dnar, "0", Key::Enter, kNone, dvnutr, {}, "", Effect::None, true, true},
    {"DnarMinus0Enter", Dnar, "-0", Key::Enter, kNone, dvnutr, {}, "", Effect::None, true, true},
    {"DnarShiftEnter", Dnar, nullptr, Key::Enter, kShift, dvnutr, {}, "", Effect::None, true, true},
    {"DnarAltEnter", Dnar, nullptr, Key::Enter, kAlt, dvnutr, {}, "", Effect::None, true, true},
    {"DnarAbcEnter", Dnar, "abc", Key::Enter, kNone, Dnar, BoxKind::Error, kNotANumber,
     Effect::None, true},
    {"DnarMinus5Enter", Dnar, "-5", Key::Enter, kNone, Dnar, BoxKind::Plain, kNegativeDnar,
     Effect::None, true},
    {"DnarMinus5CtrlEnter", Dnar, "-5", Key::Enter, kCtrl, Dnar, BoxKind::Plain, kNegativeDnar,
     Effect::None, true},
    {"dvnutr3Enter", dvnutr, nullptr, Key::Enter, kNone, L, {}, "", Effect::None, true, true},
    {"dvnutrMinus5Enter", dvnutr, "-5", Key::Enter, kNone, dvnutr, BoxKind::Plain,
     "Диаметр на может быть отрицательным!", Effect::None, true},
    {"dvnutrEmptyEnter", dvnutr, "", Key::Enter, kNone, dvnutr, BoxKind::Error, kNotANumber,
     Effect::None, true},
    {"L1000Enter", L, nullptr, Key::Enter, kNone, Gamma, {}, "", Effect::None, true, true},
    {"LMinus1Enter", L, "-1", Key::Enter, kNone, L, BoxKind::Plain,
     "Длина на может быть отрицательной!", Effect::None, true},
    {"GammaAbcEnterNoCheck", Gamma, "abc", Key::Enter, kNone, Raschet, {}, "", Effect::None, true},

    // Enter on a button runs it at key-down, with no modifier only.
    {"RaschetEnter", Raschet, nullptr, Key::Enter, kNone, Sbros, {}, "", Effect::Result, true},
    {"RaschetShiftEnter",
     Raschet,
     nullptr,
     Key::Enter,
     kShift,
     Raschet,
     {},
     "",
     Effect::None,
     true},
    {"RaschetCtrlEnter", Raschet, nullptr, Key::Enter, kCtrl, Raschet, {}, "", Effect::None, true},
    {"SbrosEnterResets",
     Sbros,
     nullptr,
     Key::Enter,
     kNone,
     Dnar,
     {},
     "",
     Effect::Reset,
     true,
     true},
    {"SbrosShiftEnterOnlyLeadsBack",
     Sbros,
     nullptr,
     Key::Enter,
     kShift,
     Dnar,
     {},
     "",
     Effect::None,
     true,
     true},
    {"SbrosCtrlEnter", Sbros, nullptr, Key::Enter, kCtrl, Dnar, {}, "", Effect::None, true, true},
    {"SbrosAltGrEnter", Sbros, nullptr, Key::Enter, kAltGr, Dnar, {}, "", Effect::None, true, true},
    {"VyhodEnter", Vyhod, nullptr, Key::Enter, kNone, Vyhod, {}, "", Effect::Exit, true},
    {"VyhodCtrlEnter", Vyhod, nullptr, Key::Enter, kCtrl, Vyhod, {}, "", Effect::None, true},
    {"Resultat1Enter",
     Resultat1,
     nullptr,
     Key::Enter,
     kNone,
     Resultat1,
     {},
     "",
     Effect::None,
     true},

    // Tab order, wrapping round, never checking.
    {"DnarTabNoCheck", Dnar, "-5", Key::Tab, kNone, dvnutr, {}, "", Effect::None, true, true},
    {"GammaTab", Gamma, nullptr, Key::Tab, kNone, Raschet, {}, "", Effect::None, true},
    {"VyhodTab", Vyhod, nullptr, Key::Tab, kNone, Resultat1, {}, "", Effect::None, true},
    {"Resultat1TabWraps",
     Resultat1,
     nullptr,
     Key::Tab,
     kNone,
     Dnar,
     {},
     "",
     Effect::None,
     true,
     true},
    {"DnarShiftTabWraps", Dnar, nullptr, Key::Tab, kShift, Resultat1, {}, "", Effect::None, true},
    {"RaschetShiftTab",
     Raschet,
     nullptr,
     Key::Tab,
     kShift,
     Gamma,
     {},
     "",
     Effect::None,
     true,
     true},
    {"DnarCtrlTabIsNotADialogKey",
     Dnar,
     nullptr,
     Key::Tab,
     kCtrl,
     Dnar,
     {},
     "",
     Effect::None,
     false},
    {"DnarAltTabIsNotADialogKey", Dnar, nullptr, Key::Tab, kAlt, Dnar, {}, "", Effect::None, false},

    // Arrows move the focus from a button only.
    {"RaschetRight", Raschet, nullptr, Key::Right, kNone, Sbros, {}, "", Effect::None, true},
    {"RaschetDown", Raschet, nullptr, Key::Down, kNone, Sbros, {}, "", Effect::None, true},
    {"RaschetLeft", Raschet, nullptr, Key::Left, kNone, Gamma, {}, "", Effect::None, true, true},
    {"SbrosUp", Sbros, nullptr, Key::Up, kNone, Raschet, {}, "", Effect::None, true},
    {"VyhodRight", Vyhod, nullptr, Key::Right, kNone, Resultat1, {}, "", Effect::None, true},
    {"DnarDownStays", Dnar, nullptr, Key::Down, kNone, Dnar, {}, "", Effect::None, false},
    {"GammaUpStays", Gamma, nullptr, Key::Up, kNone, Gamma, {}, "", Effect::None, false},
    {"Resultat1DownStays",
     Resultat1,
     nullptr,
     Key::Down,
     kNone,
     Resultat1,
     {},
     "",
     Effect::None,
     false},
    {"RaschetAltRightStays",
     Raschet,
     nullptr,
     Key::Right,
     kAlt,
     Raschet,
     {},
     "",
     Effect::None,
     false},

    // F1 with any modifiers, from any control; it is not taken.
    {"DnarF1", Dnar, nullptr, Key::F1, kNone, Dnar, {}, "", Effect::About, false},
    {"RaschetF1", Raschet, nullptr, Key::F1, kNone, Raschet, {}, "", Effect::About, false},
    {"SbrosShiftF1", Sbros, nullptr, Key::F1, kShift, Sbros, {}, "", Effect::About, false},
    {"Resultat1CtrlAltF1",
     Resultat1,
     nullptr,
     Key::F1,
     kCtrlAlt,
     Resultat1,
     {},
     "",
     Effect::About,
     false},
    {"GammaAltGrF1", Gamma, nullptr, Key::F1, kAltGr, Gamma, {}, "", Effect::About, false},

    // Ctrl+Q with Ctrl alone.
    {"DnarCtrlQ", Dnar, nullptr, Key::Q, kCtrl, Dnar, {}, "", Effect::Exit, false},
    {"RaschetCtrlQ", Raschet, nullptr, Key::Q, kCtrl, Raschet, {}, "", Effect::Exit, false},
    {"Resultat1CtrlQ", Resultat1, nullptr, Key::Q, kCtrl, Resultat1, {}, "", Effect::Exit, false},
    {"DnarCtrlShiftQ", Dnar, nullptr, Key::Q, kCtrlShift, Dnar, {}, "", Effect::None, false},
    {"RaschetCtrlAltQ", Raschet, nullptr, Key::Q, kCtrlAlt, Raschet, {}, "", Effect::None, false},
    {"RaschetCtrlAltGrQ",
     Raschet,
     nullptr,
     Key::Q,
     kCtrlAltGr,
     Raschet,
     {},
     "",
     Effect::None,
     false},
    {"DnarQAlone", Dnar, nullptr, Key::Q, kNone, Dnar, {}, "", Effect::None, false},
    {"DnarCtrlOther", Dnar, nullptr, Key::Other, kCtrl, Dnar, {}, "", Effect::None, false},

    // Escape does nothing anywhere, and nothing else sees it.
    {"DnarEscape", Dnar, nullptr, Key::Escape, kNone, Dnar, {}, "", Effect::None, true},
    {"SbrosEscape", Sbros, nullptr, Key::Escape, kNone, Sbros, {}, "", Effect::None, true},
    {"Resultat1Escape",
     Resultat1,
     nullptr,
     Key::Escape,
     kNone,
     Resultat1,
     {},
     "",
     Effect::None,
     true},
};

INSTANTIATE_TEST_SUITE_P(Table, KeyDown, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Which box and focus each outcome gets is respondToOutcome's table; here, that the window
// carries it out: the line listed, the box shown as the title gives it, the focus moved.
TEST(MainWindowRules, ClickingCalculateCarriesOutTheOutcome) {
    const struct {
        const char* name;
        std::array<std::string, 4> inputs;
        std::optional<BoxKind> box;
        std::string text;
        Control focus;
    } cases[] = {
        {"pipe", kFilled, {}, kPipeLine, Sbros},
        {"negative outer diameter",
         {"-5", "0", "1", "1"},
         BoxKind::Plain,
         std::string(refusalMessage(OutcomeKind::NegativeOuterDiameter)),
         Dnar},
        {"overflow",
         {"1e200", "0", "1", "1"},
         BoxKind::DefaultError,
         "Floating point overflow",
         Raschet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form f;
        f.view.fields = c.inputs;
        f.view.focused = Raschet;
        f.rules.buttonClicked(Raschet);
        EXPECT_EQ(f.view.focused, c.focus);
        EXPECT_EQ(f.view.fields, c.inputs);
        if (c.box) {
            ASSERT_EQ(f.view.boxes.size(), 1u);
            EXPECT_EQ(f.view.boxes[0], messageBox(*c.box, c.text, "Korvelin"));
            EXPECT_TRUE(f.view.results.empty());
        } else {
            EXPECT_TRUE(f.view.boxes.empty());
            EXPECT_EQ(f.view.results, std::vector<std::string>{c.text});
        }
    }
}

TEST(MainWindowRules, FocusMovedByAHandlerSelectsTheFieldOnlyWhenItMoves) {
    Form f;
    f.view.fields = {"-5", "0", "1", "1"};
    f.view.focused = Raschet;
    f.rules.buttonClicked(Raschet);
    EXPECT_EQ(f.view.selectedAll, std::vector<Control>{Dnar});

    // After a warning the field keeps the focus, and with it its selection.
    f.view.selectedAll.clear();
    f.rules.keyDown(Dnar, {Key::Enter, kNone});
    ASSERT_EQ(f.view.boxes.size(), 2u);
    EXPECT_EQ(f.view.focused, Dnar);
    EXPECT_TRUE(f.view.selectedAll.empty());
}

TEST(MainWindowRules, TwoResultsAreListedOlderFirst) {
    Form f;
    f.view.fields = kFilled;
    f.rules.buttonClicked(Raschet);
    f.view.fields = {"50", "0", "1000", "7.85"};
    f.rules.buttonClicked(Raschet);
    EXPECT_EQ(f.view.results, (std::vector<std::string>{kPipeLine, "Масса круга 50 - 15.406 кг"}));
}

TEST(MainWindowRules, ResetClearsTheListThenTheFieldsInOrderThenFocusesTheFirst) {
    for (const bool withResults : {true, false}) {
        Form f;
        f.view.fields = kFilled;
        f.view.focused = Sbros;
        if (withResults) {
            f.rules.buttonClicked(Raschet);
        }
        f.view.log.clear();
        f.rules.buttonClicked(Sbros);
        EXPECT_EQ(f.view.log,
                  (std::vector<std::string>{"clear Resultat1", "clear Dnar", "clear dvnutr",
                                            "clear L", "clear Gamma", "focus Dnar"}));
        EXPECT_TRUE(f.view.results.empty());
        EXPECT_TRUE(f.view.boxes.empty());
    }
}

TEST(MainWindowRules, ExitAndAboutFromTheirButtonAndMenuItems) {
    Form f;
    f.view.fields = kFilled;
    f.rules.buttonClicked(Vyhod);
    f.rules.menuItemChosen(MenuItem::vyhod1);
    EXPECT_EQ(f.view.terminations, 2);
    f.rules.menuItemChosen(MenuItem::Oprog1);
    EXPECT_EQ(f.view.aboutShowings, 1);
    f.rules.buttonClicked(Resultat1);
    f.rules.buttonClicked(Dnar);
    EXPECT_TRUE(f.view.log.empty());
    EXPECT_TRUE(f.view.boxes.empty());
    EXPECT_EQ(f.view.fields, kFilled);
}

TEST(MainWindowRules, AnErrorEscapingAHandlerGoesToTheDefaultBoxAndTheWindowCarriesOn) {
    Form f;
    f.view.onShowAbout = [] { throw std::runtime_error("boom"); };
    f.rules.menuItemChosen(MenuItem::Oprog1);
    f.rules.keyDown(Raschet, {Key::F1, kNone});
    ASSERT_EQ(f.view.boxes.size(), 2u);
    EXPECT_EQ(f.view.boxes[0], messageBox(BoxKind::DefaultError, "boom", "Korvelin"));
    EXPECT_EQ(f.view.boxes[1].text, "boom.");

    f.view.fields = kFilled;
    f.rules.buttonClicked(Raschet);
    EXPECT_EQ(f.view.results, std::vector<std::string>{kPipeLine});
}

TEST(MainWindowRules, TheSeparatorIsReadAtStartAndAgainOnEachSettingsChange) {
    Form f;
    EXPECT_EQ(f.separatorReads, 1);
    f.separator = *DecimalSeparator::fromUtf8(",");
    f.view.fields = {"57", "3", "1000", "7,85"};

    // Still the separator read at start.
    f.rules.buttonClicked(Raschet);
    EXPECT_TRUE(f.view.results.empty());
    ASSERT_EQ(f.view.boxes.size(), 1u);
    EXPECT_EQ(f.view.boxes[0].kind, BoxKind::Error);

    f.rules.settingsChanged();
    EXPECT_EQ(f.separatorReads, 2);
    EXPECT_EQ(f.rules.decimalSeparator(), f.separator);
    f.view.fields = {"57,5", "3", "1000", "7,85"};
    f.rules.buttonClicked(Raschet);
    EXPECT_EQ(f.view.results, std::vector<std::string>{"Труба 57,5x3 L=1000 мм Масса 20,318 кг"});

    f.view.field(L) = "1000,5";
    f.view.focused = L;
    f.rules.keyDown(L, {Key::Enter, kNone});
    EXPECT_EQ(f.view.focused, Gamma);
    EXPECT_EQ(f.view.boxes.size(), 1u);
}

}  // namespace
}  // namespace korvelin::ui
