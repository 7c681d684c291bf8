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

const std::string kPipeLine = "Труба 57x3 L=1000 мм Масса 19.966 кг";
// In the order Dnar, dvnutr, L, Gamma. Calculating from these texts gives kPipeLine.
const std::array<std::string, 4> kFilled = {"57", "3", "1000", "7.85"};

constexpr Modifiers kNone;
constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kCtrl{.ctrl = true};
constexpr Modifiers kAlt{.alt = true};
// AltGr is a flag of its own here, not Ctrl and Alt together, so the table can tell Ctrl+Q from
// Ctrl+AltGr+Q.
constexpr Modifiers kAltGr{.altGr = true};
constexpr Modifiers kCtrlShift{.shift = true, .ctrl = true};
constexpr Modifiers kCtrlAlt{.ctrl = true, .alt = true};
constexpr Modifiers kCtrlAltGr{.ctrl = true, .altGr = true};

// The rules come last because their constructor already calls the lambda, which touches the
// counter and the separator. The lambda holds this form's address, so a form must not be copied or
// moved.
struct Form {
    RecordingView view;
    // Changing it does not reach the rules until they read it again, on settingsChanged.
    DecimalSeparator separator;
    int separatorReads = 0;
    MainWindowRules rules{view,
                          [this] {
                              ++separatorReads;
                              return separator;
                          },
                          "Korvelin"};
};

// What a key press leads to besides the focus, a box and a selection.
enum class Effect { None, About, Exit, Result, Reset };

// One key press and what must follow. The defaults describe a key that does nothing and is left to
// the platform, so a row names just what differs from that.
struct KeyCase {
    const char* name;
    Control focused;
    KeyPress key;
    const char* text = nullptr;  // the focused field's text; null: as filled
    // What follows.
    std::optional<Response::Box> box = std::nullopt;
    std::optional<Control> focusAfter = std::nullopt;  // none: the focus stays
    // A row without it also claims that nothing is listed, reset, exited or shown as About.
    Effect effect = Effect::None;
    bool taken = false;       // the platform's own handling of the key must not run
    bool selectsAll = false;  // the field the focus lands on has its whole text selected
};

// GoogleTest prints a failing row with this, and the field's text is added when the row replaces
// it.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name << ": ";
    PrintTo(c.key, out);
    *out << " on ";
    PrintTo(c.focused, out);
    if (c.text) {
        *out << " «" << c.text << "»";
    }
}

const std::string kNotANumber(refusalMessage(OutcomeKind::ConversionFailure));

// Copies kNotANumber, so it must stay below it. The rows of the table copy this one in turn.
const Response::Box kRefusesTheText{BoxKind::Error, kNotANumber};

// Only the kind and the text are given; the title and icon of a box are checked by the calculation
// cases further down.
Response::Box warns(std::string_view text) {
    return {BoxKind::Plain, std::string(text)};
}

class KeyDown : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyDown, RunsTheStagesInOrder) {
    const KeyCase& c = GetParam();
    Form f;
    f.view.fields = kFilled;
    // The text replaces the filled one just for a field, as a button or the list has no text of
    // its own to set.
    if (c.text && isField(c.focused)) {
        f.view.field(c.focused) = c.text;
    }
    // The view's focus has to agree with the control handed to keyDown, because it is what a
    // closing box gives the focus back to.
    f.view.focused = c.focused;
    // Taken after the row's own text is put in, so that text counts as unchanged.
    const auto fieldsBefore = f.view.fields;

    // Kept for later, so that the focus can be checked while a box may still be open.
    const bool taken = f.rules.keyDown(c.focused, c.key);
    // A box keeps the focus where it was until it closes.
    EXPECT_EQ(f.view.focused, c.box ? c.focused : c.focusAfter.value_or(c.focused));
    // Both closings are reported whatever is open, as a report for a box that is not open changes
    // nothing. That lets one body serve rows with a message, with About and with neither.
    f.rules.boxClosed();
    f.rules.aboutClosed({});

    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(f.rules.openBox(), OpenBox::None);
    EXPECT_EQ(f.view.focused, c.focusAfter.value_or(c.focused));
    // An ASSERT, because the lines below index the first box.
    ASSERT_EQ(f.view.boxes.size(), c.box ? 1u : 0u);
    if (c.box) {
        EXPECT_EQ(f.view.boxes[0].kind, c.box->kind);
        EXPECT_EQ(f.view.boxes[0].text, c.box->text);
    }
    // Checked in rows of other effects too, so a key that did its own work and opened About
    // besides would fail.
    EXPECT_EQ(f.view.aboutShowings.size(), c.effect == Effect::About ? 1u : 0u);
    EXPECT_EQ(f.view.terminations, c.effect == Effect::Exit ? 1 : 0);
    EXPECT_EQ(f.view.results, c.effect == Effect::Result ? std::vector<std::string>{kPipeLine}
                                                         : std::vector<std::string>{});
    // Reset is the one effect that may change the texts. Elsewhere they must be as before, even
    // when the text was refused.
    if (c.effect == Effect::Reset) {
        EXPECT_EQ(f.view.fields, (std::array<std::string, 4>{}));
    } else {
        EXPECT_EQ(f.view.fields, fieldsBefore);
    }
    // A row with selectsAll must also name focusAfter, which is dereferenced here.
    EXPECT_EQ(f.view.selectedAll,
              c.selectsAll ? std::vector<Control>{*c.focusAfter} : std::vector<Control>{});
}

// Which box and focus each field's text gets is enterInField's table; here, that the field's
// own handler runs with the field's own text, whatever modifiers are held, that Enter is taken
// everywhere, and every other key that does anything too.
const KeyCase kKeyCases[] = {
    // The field handlers.
    {.name = "DnarEnterMovesOn",
     .focused = Dnar,
     .key = {Key::Enter, kNone},
     .focusAfter = dvnutr,
     .taken = true,
     .selectsAll = true},
    {.name = "DnarShiftEnterMovesOn",
     .focused = Dnar,
     .key = {Key::Enter, kShift},
     .focusAfter = dvnutr,
     .taken = true,
     .selectsAll = true},
    {.name = "DnarAltEnterMovesOn",
     .focused = Dnar,
     .key = {Key::Enter, kAlt},
     .focusAfter = dvnutr,
     .taken = true,
     .selectsAll = true},
    {.name = "DnarAbcEnterRefuses",
     .focused = Dnar,
     .key = {Key::Enter, kNone},
     .text = "abc",
     .box = kRefusesTheText,
     .taken = true},
    {.name = "DnarMinus5CtrlEnterWarns",
     .focused = Dnar,
     .key = {Key::Enter, kCtrl},
     .text = "-5",
     .box = warns("Диаметр не может быть отрицательным!"),
     .focusAfter = Dnar,
     .taken = true},
    {.name = "dvnutrMinus5EnterWarns",
     .focused = dvnutr,
     .key = {Key::Enter, kNone},
     .text = "-5",
     .box = warns("Диаметр на может быть отрицательным!"),
     .focusAfter = dvnutr,
     .taken = true},
    {.name = "GammaAbcEnterMovesOnUnchecked",
     .focused = Gamma,
     .key = {Key::Enter, kNone},
     .text = "abc",
     .focusAfter = Raschet,
     .taken = true},

    // Enter on a button runs it at key-down, with no modifier only.
    {.name = "RaschetEnterCalculates",
     .focused = Raschet,
     .key = {Key::Enter, kNone},
     .focusAfter = Sbros,
     .effect = Effect::Result,
     .taken = true},
    {.name = "RaschetShiftEnter", .focused = Raschet, .key = {Key::Enter, kShift}, .taken = true},
    {.name = "RaschetCtrlEnter", .focused = Raschet, .key = {Key::Enter, kCtrl}, .taken = true},
    {.name = "SbrosEnterResets",
     .focused = Sbros,
     .key = {Key::Enter, kNone},
     .focusAfter = Dnar,
     .effect = Effect::Reset,
     .taken = true,
     .selectsAll = true},
    {.name = "SbrosShiftEnterOnlyLeadsBack",
     .focused = Sbros,
     .key = {Key::Enter, kShift},
     .focusAfter = Dnar,
     .taken = true,
     .selectsAll = true},
    {.name = "SbrosCtrlEnterOnlyLeadsBack",
     .focused = Sbros,
     .key = {Key::Enter, kCtrl},
     .focusAfter = Dnar,
     .taken = true,
     .selectsAll = true},
    {.name = "SbrosAltGrEnterOnlyLeadsBack",
     .focused = Sbros,
     .key = {Key::Enter, kAltGr},
     .focusAfter = Dnar,
     .taken = true,
     .selectsAll = true},
    {.name = "VyhodEnterExits",
     .focused = Vyhod,
     .key = {Key::Enter, kNone},
     .effect = Effect::Exit,
     .taken = true},
    {.name = "VyhodCtrlEnter", .focused = Vyhod, .key = {Key::Enter, kCtrl}, .taken = true},
    {.name = "Resultat1Enter", .focused = Resultat1, .key = {Key::Enter, kNone}, .taken = true},

    // Tab and Shift+Tab along the tab order (TabOrder below), never checking; with Ctrl or Alt
    // it is not a dialog key.
    {.name = "DnarTabDoesNotCheck",
     .focused = Dnar,
     .key = {Key::Tab, kNone},
     .text = "-5",
     .focusAfter = dvnutr,
     .taken = true,
     .selectsAll = true},
    {.name = "RaschetShiftTabSelectsTheField",
     .focused = Raschet,
     .key = {Key::Tab, kShift},
     .focusAfter = Gamma,
     .taken = true,
     .selectsAll = true},
    {.name = "DnarCtrlTab", .focused = Dnar, .key = {Key::Tab, kCtrl}},
    {.name = "DnarAltTab", .focused = Dnar, .key = {Key::Tab, kAlt}},

    // Arrows move the focus from a button only.
    {.name = "RaschetRight",
     .focused = Raschet,
     .key = {Key::Right, kNone},
     .focusAfter = Sbros,
     .taken = true},
    {.name = "RaschetDown",
     .focused = Raschet,
     .key = {Key::Down, kNone},
     .focusAfter = Sbros,
     .taken = true},
    {.name = "RaschetLeft",
     .focused = Raschet,
     .key = {Key::Left, kNone},
     .focusAfter = Gamma,
     .taken = true,
     .selectsAll = true},
    {.name = "SbrosUp",
     .focused = Sbros,
     .key = {Key::Up, kNone},
     .focusAfter = Raschet,
     .taken = true},
    {.name = "VyhodRight",
     .focused = Vyhod,
     .key = {Key::Right, kNone},
     .focusAfter = Resultat1,
     .taken = true},
    {.name = "DnarDown", .focused = Dnar, .key = {Key::Down, kNone}},
    {.name = "GammaUp", .focused = Gamma, .key = {Key::Up, kNone}},
    {.name = "Resultat1Down", .focused = Resultat1, .key = {Key::Down, kNone}},
    {.name = "RaschetAltRight", .focused = Raschet, .key = {Key::Right, kAlt}},

    // F1 with any modifiers, from any control.
    {.name = "DnarF1",
     .focused = Dnar,
     .key = {Key::F1, kNone},
     .effect = Effect::About,
     .taken = true},
    {.name = "RaschetF1",
     .focused = Raschet,
     .key = {Key::F1, kNone},
     .effect = Effect::About,
     .taken = true},
    {.name = "SbrosShiftF1",
     .focused = Sbros,
     .key = {Key::F1, kShift},
     .effect = Effect::About,
     .taken = true},
    {.name = "Resultat1CtrlAltF1",
     .focused = Resultat1,
     .key = {Key::F1, kCtrlAlt},
     .effect = Effect::About,
     .taken = true},
    {.name = "GammaAltGrF1",
     .focused = Gamma,
     .key = {Key::F1, kAltGr},
     .effect = Effect::About,
     .taken = true},

    // Ctrl+Q with Ctrl alone.
    {.name = "DnarCtrlQ",
     .focused = Dnar,
     .key = {Key::Q, kCtrl},
     .effect = Effect::Exit,
     .taken = true},
    {.name = "RaschetCtrlQ",
     .focused = Raschet,
     .key = {Key::Q, kCtrl},
     .effect = Effect::Exit,
     .taken = true},
    {.name = "Resultat1CtrlQ",
     .focused = Resultat1,
     .key = {Key::Q, kCtrl},
     .effect = Effect::Exit,
     .taken = true},
    {.name = "DnarCtrlShiftQ", .focused = Dnar, .key = {Key::Q, kCtrlShift}},
    {.name = "RaschetCtrlAltQ", .focused = Raschet, .key = {Key::Q, kCtrlAlt}},
    {.name = "RaschetCtrlAltGrQ", .focused = Raschet, .key = {Key::Q, kCtrlAltGr}},
    {.name = "DnarQAlone", .focused = Dnar, .key = {Key::Q, kNone}},
    {.name = "DnarCtrlOther", .focused = Dnar, .key = {Key::Other, kCtrl}},

    // Escape does nothing anywhere, and nothing else sees it.
    {.name = "DnarEscape", .focused = Dnar, .key = {Key::Escape, kNone}, .taken = true},
    {.name = "SbrosEscape", .focused = Sbros, .key = {Key::Escape, kNone}, .taken = true},
    {.name = "Resultat1Escape", .focused = Resultat1, .key = {Key::Escape, kNone}, .taken = true},
};

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, KeyDown, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TabOrder, TabGoesThroughTheControlsAsDesignedAndShiftTabBackBothWrappingRound) {
    // The results list is a stop as well, though it is neither a field nor a button.
    const Control designed[] = {Dnar, dvnutr, L, Gamma, Raschet, Sbros, Vyhod, Resultat1};
    for (std::size_t i = 0; i < std::size(designed); ++i) {
        const Control from = designed[i];
        // The remainder closes the ring: from Resultat1, at 7, the next is (7 + 1) % 8 = 0, which
        // is Dnar.
        const Control next = designed[(i + 1) % std::size(designed)];
        Form f;
        f.view.focused = from;
        EXPECT_TRUE(f.rules.keyDown(from, {Key::Tab, kNone}));
        EXPECT_EQ(f.view.focused, next) << "Tab from " << controlName(from);
        // Goes back on the same form, so the pair of presses must end where it began. For Dnar
        // this is the wrap from the first control to the last.
        EXPECT_TRUE(f.rules.keyDown(next, {Key::Tab, kShift}));
        EXPECT_EQ(f.view.focused, from) << "Shift+Tab from " << controlName(next);
    }
}

// Each outcome of a calculation: the window reads the four fields in order and carries the
// outcome out: the line listed, the box shown with the title as the window has it, the focus
// moved or left once the box has closed.
struct CalculateCase {
    // Only printed, not made part of a test name, so spaces are allowed here.
    const char* name;
    std::array<std::string, 4> inputs;
    // The whole description, with title, icon and sound, whereas a key row has the kind and the
    // text alone.
    std::optional<BoxDescription> box = std::nullopt;
    std::vector<std::string> results = {};
    // Has no default, so a row where the focus stays must say so by naming Raschet, where the test
    // puts it.
    Control focusAfter;
};

void PrintTo(const CalculateCase& c, std::ostream* out) {
    *out << c.name;
}

class ClickingCalculate : public ::testing::TestWithParam<CalculateCase> {};

TEST_P(ClickingCalculate, CarriesOutTheOutcome) {
    const CalculateCase& c = GetParam();
    Form f;
    f.view.fields = c.inputs;
    f.view.focused = Raschet;

    f.rules.buttonClicked(Raschet);
    // Closes the box if one was opened; after a result it does nothing. The focus is due only from
    // here on.
    f.rules.boxClosed();

    EXPECT_EQ(f.view.focused, c.focusAfter);
    // Calculating must leave the texts as typed, even those it refuses.
    EXPECT_EQ(f.view.fields, c.inputs);
    EXPECT_EQ(f.view.results, c.results);
    ASSERT_EQ(f.view.boxes.size(), c.box ? 1u : 0u);
    if (c.box) {
        // Compares the complete box, so a wrong title, icon or sound fails as well as a wrong
        // text.
        EXPECT_EQ(f.view.boxes[0], *c.box);
    }
}

// 1e200 fits a double but its square, 1e400, is beyond the largest, about 1.8e308, so the text is
// read and the failure comes in the arithmetic. Swapping 57 and 3 in the last row would be refused
// differently, or not at all, if the fields were read in another order.
const CalculateCase kCalculateCases[] = {
    {.name = "a result is listed", .inputs = kFilled, .results = {kPipeLine}, .focusAfter = Sbros},
    {.name = "a negative outer diameter warns and leads to it",
     .inputs = {"-5", "0", "1", "1"},
     .box = BoxDescription{.kind = BoxKind::Plain,
                           .caption = "Korvelin",
                           .text = std::string(refusalMessage(OutcomeKind::NegativeOuterDiameter))},
     .focusAfter = Dnar},
    {.name = "all fields empty refuse the text where the focus is",
     .inputs = {"", "", "", ""},
     .box = BoxDescription{.kind = BoxKind::Error,
                           .caption = "Error",
                           .text = kNotANumber,
                           .icon = BoxIcon::Error},
     .focusAfter = Raschet},
    {.name = "an overflow goes to the default error box",
     .inputs = {"1e200", "0", "1", "1"},
     .box = BoxDescription{.kind = BoxKind::DefaultError,
                           .caption = "Korvelin",
                           .text = "Floating point overflow.",
                           .icon = BoxIcon::Stop,
                           .sound = true},
     .focusAfter = Raschet},
    {.name = "the fields are read in their order",
     .inputs = {"3", "57", "1000", "7.85"},
     .box = BoxDescription{.kind = BoxKind::Plain,
                           .caption = "Korvelin",
                           .text = std::string(refusalMessage(OutcomeKind::InnerLargerThanOuter))},
     .focusAfter = Raschet},
};

INSTANTIATE_TEST_SUITE_P(Table, ClickingCalculate, ::testing::ValuesIn(kCalculateCases));

// Covers both sides: a warning from the button moves the focus into Dnar and selects it, and a
// warning from Enter inside Dnar finds the focus there already and must leave the selection alone.
TEST(MainWindowRules, FocusMovedByAHandlerSelectsTheFieldOnlyWhenItMoves) {
    Form f;
    f.view.fields = {"-5", "0", "1", "1"};
    f.view.focused = Raschet;
    f.rules.buttonClicked(Raschet);
    EXPECT_TRUE(f.view.selectedAll.empty()) << "selected before the box closed";
    f.rules.boxClosed();
    EXPECT_EQ(f.view.selectedAll, std::vector<Control>{Dnar});

    // After a warning the field keeps the focus, and with it its selection.
    f.view.selectedAll.clear();
    // The text is still "-5", so this Enter warns again, now with the focus already in the field
    // it leads to.
    f.rules.keyDown(Dnar, {Key::Enter, kNone});
    f.rules.boxClosed();
    // The first box is still recorded, so the count is two.
    ASSERT_EQ(f.view.boxes.size(), 2u);
    EXPECT_EQ(f.view.focused, Dnar);
    EXPECT_TRUE(f.view.selectedAll.empty());
}

// The first result moves the focus to Sbros, yet the second click still calculates: a click names
// its button and does not depend on the focus.
TEST(MainWindowRules, TwoResultsAreListedOlderFirst) {
    Form f;
    f.view.fields = kFilled;
    f.rules.buttonClicked(Raschet);
    f.view.fields = {"50", "0", "1000", "7.85"};
    f.rules.buttonClicked(Raschet);
    EXPECT_EQ(f.view.results, (std::vector<std::string>{kPipeLine, "Масса круга 50 - 15.406 кг"}));
}

TEST(MainWindowRules, ResetClearsTheListThenTheFieldsInOrderThenFocusesTheFirst) {
    // With the list empty the same steps are expected, including the clearing of the list, so
    // Reset must not skip it.
    for (const bool withResults : {true, false}) {
        SCOPED_TRACE(withResults ? "after a result" : "with the list empty");
        Form f;
        f.view.fields = kFilled;
        f.view.focused = Sbros;
        if (withResults) {
            f.rules.buttonClicked(Raschet);
        }
        // Drops what the calculation logged, leaving the steps of Reset alone to compare.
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
    // The recording view just counts a request to end, so the rules go on working after it and
    // both ways can be tried on one form.
    EXPECT_EQ(f.view.terminations, 2);
    f.rules.menuItemChosen(MenuItem::Oprog1);
    EXPECT_EQ(f.view.aboutShowings.size(), 1u);
    EXPECT_EQ(f.rules.openBox(), OpenBox::About);
    // Needed before the clicks below: with About open they would be refused for that reason, and
    // the test would show nothing about them.
    f.rules.aboutClosed({});
    f.view.log.clear();
    // Neither the list nor a field is a button, so a click reported for them must do nothing.
    f.rules.buttonClicked(Resultat1);
    f.rules.buttonClicked(Dnar);
    EXPECT_TRUE(f.view.log.empty());
    EXPECT_TRUE(f.view.boxes.empty());
    EXPECT_EQ(f.view.fields, kFilled);
}

TEST(MainWindowRules, TheBoxOrTheLineComesBeforeTheFocusMoves) {
    Form f;
    f.view.fields = {"-5", "0", "1", "1"};
    f.view.focused = Raschet;
    f.view.log.clear();
    f.rules.buttonClicked(Raschet);
    // The focus step is missing while the box is open. It appears in the next check, after the
    // closing is reported.
    EXPECT_EQ(f.view.log, std::vector<std::string>{"box"});
    f.rules.boxClosed();
    EXPECT_EQ(f.view.log, (std::vector<std::string>{"box", "focus Dnar"}));

    f.view.fields = kFilled;
    f.view.log.clear();
    f.rules.buttonClicked(Raschet);
    // A result opens no box, so the line and the focus move both happen within the click.
    EXPECT_EQ(f.view.log, (std::vector<std::string>{"list " + kPipeLine, "focus Sbros"}));
}

// Each way into a handler, with the view failing inside it.
struct EscapeCase {
    const char* name;
    void (*fail)(RecordingView&);
    void (*act)(MainWindowRules&);
};

void PrintTo(const EscapeCase& c, std::ostream* out) {
    *out << c.name;
}

// The hook throws from inside the showing of About, so the rules fail midway through opening it.
void failShowingAbout(RecordingView& view) {
    view.onShowAbout = [] { throw std::runtime_error("boom"); };
}

// Fails as a text is read, before there is a value to check.
void failReadingAField(RecordingView& view) {
    view.onFieldText = [] { throw std::runtime_error("boom"); };
}

// Fails at the first step of Reset, before a field has been cleared.
void failClearingTheList(RecordingView& view) {
    view.onClearResults = [] { throw std::runtime_error("boom"); };
}

// Clicks, menu items and keys are listed separately for the same command, since each comes in by
// its own call and each has to catch the error.
const EscapeCase kEscapeCases[] = {
    {.name = "About chosen",
     .fail = failShowingAbout,
     .act = [](MainWindowRules& rules) { rules.menuItemChosen(MenuItem::Oprog1); }},
    {.name = "F1",
     .fail = failShowingAbout,
     .act =
         [](MainWindowRules& rules) {
             rules.keyDown(Raschet, {Key::F1, kNone});
         }},
    {.name = "Calculate clicked",
     .fail = failReadingAField,
     .act = [](MainWindowRules& rules) { rules.buttonClicked(Raschet); }},
    {.name = "Enter on Calculate",
     .fail = failReadingAField,
     .act =
         [](MainWindowRules& rules) {
             rules.keyDown(Raschet, {Key::Enter, kNone});
         }},
    {.name = "Enter in a field",
     .fail = failReadingAField,
     .act =
         [](MainWindowRules& rules) {
             rules.keyDown(Dnar, {Key::Enter, kNone});
         }},
    {.name = "Reset clicked",
     .fail = failClearingTheList,
     .act = [](MainWindowRules& rules) { rules.buttonClicked(Sbros); }},
};

class AnErrorEscapingAHandler : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(AnErrorEscapingAHandler, GoesToTheDefaultBoxAndTheWindowCarriesOn) {
    const EscapeCase& c = GetParam();
    Form f;
    f.view.fields = kFilled;
    c.fail(f.view);

    // Must return normally. An exception passing through here would fail the test.
    c.act(f.rules);

    ASSERT_EQ(f.view.boxes.size(), 1u);
    // The text thrown is "boom" and the box shows "boom.", so a full stop is added to it.
    EXPECT_EQ(f.view.boxes[0], (BoxDescription{.kind = BoxKind::DefaultError,
                                               .caption = "Korvelin",
                                               .text = "boom.",
                                               .icon = BoxIcon::Stop,
                                               .sound = true}));

    // Without this the box would still be open and the click below would be refused.
    f.rules.boxClosed();
    // Assigns over the same object, so the view the rules refer to stays valid while the failing
    // hook and the records are gone.
    f.view = RecordingView{};
    f.view.fields = kFilled;
    f.rules.buttonClicked(Raschet);
    EXPECT_EQ(f.view.results, std::vector<std::string>{kPipeLine});
}

INSTANTIATE_TEST_SUITE_P(Table, AnErrorEscapingAHandler, ::testing::ValuesIn(kEscapeCases));

// Opens one of the two boxes from the main window.
enum class Opened { Message, About };

// Leaves the chosen box open with nothing recorded, so whatever a test finds afterwards comes from
// its own act. Both choices open About first; for a message it is closed again, and Enter on "abc"
// then brings up the refusal.
void openFrom(Form& f, Opened box) {
    f.view.fields = {"abc", "", "", ""};
    f.view.focused = Dnar;
    f.rules.keyDown(Dnar, {Key::F1, kNone});
    if (box == Opened::Message) {
        // Enter would be refused while About is open, so it has to be closed first.
        f.rules.aboutClosed({});
        f.rules.keyDown(Dnar, {Key::Enter, kNone});
    }
    // Clears the records but not the rules, which still count the box as open.
    f.view.log.clear();
    f.view.boxes.clear();
    f.view.aboutShowings.clear();
}

// Everything aimed at the main window while a box is open, which the window refuses.
struct RefusedCase {
    // Joined to the name of the open box to make a test name, so it holds letters and digits
    // alone.
    const char* name;
    void (*act)(MainWindowRules&);
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class WhileABoxIsOpen : public ::testing::TestWithParam<std::tuple<Opened, RefusedCase>> {};

// Each act would do something visible, or be left to the platform, with no box open. Here the same
// box must stay open and the view must see no call at all.
TEST_P(WhileABoxIsOpen, TheMainWindowTakesNoInput) {
    const auto& [box, c] = GetParam();
    Form f;
    openFrom(f, box);
    const OpenBox open = f.rules.openBox();
    // Makes sure the right box is open, as the checks below would otherwise say nothing about it.
    ASSERT_EQ(open, box == Opened::Message ? OpenBox::Message : OpenBox::About);
    const auto fields = f.view.fields;

    c.act(f.rules);

    EXPECT_EQ(f.rules.openBox(), open);
    // The message is built only when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(f.view.log.empty()) << f.view.log.front();
    EXPECT_TRUE(f.view.boxes.empty());
    EXPECT_TRUE(f.view.aboutShowings.empty());
    EXPECT_EQ(f.view.terminations, 0);
    EXPECT_EQ(f.view.fields, fields);
}

const RefusedCase kRefusedCases[] = {
    {"ClickOnRaschet", [](MainWindowRules& r) { r.buttonClicked(Raschet); }},
    {"ClickOnSbros", [](MainWindowRules& r) { r.buttonClicked(Sbros); }},
    {"ClickOnVyhod", [](MainWindowRules& r) { r.buttonClicked(Vyhod); }},
    {"MenuOprog1", [](MainWindowRules& r) { r.menuItemChosen(MenuItem::Oprog1); }},
    {"Menuvyhod1", [](MainWindowRules& r) { r.menuItemChosen(MenuItem::vyhod1); }},
    {"EnterOnRaschet",
     [](MainWindowRules& r) {
         // The key is reported as taken although nothing comes of it, which also keeps the
         // platform from acting on it.
         EXPECT_TRUE(r.keyDown(Raschet, {Key::Enter, kNone}));
     }},
    {"EnterInDnar",
     [](MainWindowRules& r) {
         EXPECT_TRUE(r.keyDown(Dnar, {Key::Enter, kNone}));
     }},
    {"TabInDnar",
     [](MainWindowRules& r) {
         EXPECT_TRUE(r.keyDown(Dnar, {Key::Tab, kNone}));
     }},
    {"RightOnSbros",
     [](MainWindowRules& r) {
         EXPECT_TRUE(r.keyDown(Sbros, {Key::Right, kNone}));
     }},
    {"F1",
     [](MainWindowRules& r) {
         EXPECT_TRUE(r.keyDown(Dnar, {Key::F1, kNone}));
     }},
    {"CtrlQ",
     [](MainWindowRules& r) {
         EXPECT_TRUE(r.keyDown(Dnar, {Key::Q, kCtrl}));
     }},
    {"Typing",
     [](MainWindowRules& r) {
         // With no box open an ordinary key is not taken. While one is open it must be, or the
         // letter would reach the field behind the box.
         EXPECT_TRUE(r.keyDown(Dnar, {Key::Other, kNone}));
     }},
};

// Runs the table twice, once over a message and once over About.
INSTANTIATE_TEST_SUITE_P(Table, WhileABoxIsOpen,
                         ::testing::Combine(::testing::Values(Opened::Message, Opened::About),
                                            ::testing::ValuesIn(kRefusedCases)),
                         [](const auto& info) {
                             // The box comes first in the name, as in "MessageBoxF1" and
                             // "AboutBoxF1". Without it the two runs of a row would share one
                             // name.
                             return std::string(std::get<0>(info.param) == Opened::Message
                                                    ? "MessageBox"
                                                    : "AboutBox") +
                                    std::get<1>(info.param).name;
                         });

// What the window does once a box closes: the focus given back to the control that had it,
// with its selection as it was, then the handler's own focus move, selecting a field it moves
// to.
struct ClosingCase {
    const char* name;
    // Empty when no control of the window has the focus, and then there is nothing to give back.
    std::optional<Control> focusedBefore;
    void (*open)(MainWindowRules&);
    // The exact steps in order, so a superfluous focus move fails too.
    std::vector<std::string> logAfterClosing;
    std::vector<Control> selectedAll = {};
};

void PrintTo(const ClosingCase& c, std::ostream* out) {
    *out << c.name;
}

class ClosingABox : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingABox, GivesTheFocusBackThenMovesItAsTheHandlerAsked) {
    const ClosingCase& c = GetParam();
    Form f;
    // The negative outer diameter is reported even though the other fields are empty, so Enter in
    // Dnar and a click on Calculate both lead to a warning here.
    f.view.fields = {"-5", "", "", ""};
    f.view.focused = c.focusedBefore;
    // One entry per control in tab order: a backward selection in Dnar at the front and a bare
    // caret in Resultat1 at the end. Both must come back unchanged, direction included.
    f.view.selections = {TextSelection{1, 2, true}, {}, {}, {}, {}, {}, {}, TextSelection{3, 3}};
    c.open(f.rules);
    // If nothing had opened, the closings below would be ignored and an empty log could pass for
    // the right answer.
    ASSERT_NE(f.rules.openBox(), OpenBox::None);
    f.view.log.clear();

    f.rules.boxClosed();
    f.rules.aboutClosed({});

    EXPECT_EQ(f.rules.openBox(), OpenBox::None);
    // After a warning from Calculate there is a single "focus Dnar": the focus goes straight there
    // without stopping at Raschet, and the old selection of Dnar is not put back.
    EXPECT_EQ(f.view.log, c.logAfterClosing);
    // Selecting a whole field is recorded apart from the log, so it needs a check of its own.
    EXPECT_EQ(f.view.selectedAll, c.selectedAll);
}

const ClosingCase kClosingCases[] = {
    {.name = "the about box, opened from a field",
     .focusedBefore = Dnar,
     .open =
         [](MainWindowRules& r) {
             r.keyDown(Dnar, {Key::F1, kNone});
         },
     .logAfterClosing = {"focus Dnar", "select Dnar 1-2 backward"}},
    {.name = "the about box, opened from the results list",
     .focusedBefore = Resultat1,
     .open =
         [](MainWindowRules& r) {
             r.keyDown(Resultat1, {Key::F1, kNone});
         },
     .logAfterClosing = {"focus Resultat1", "select Resultat1 3-3"}},
    {.name = "the about box, opened from the menu with Sbros focused",
     .focusedBefore = Sbros,
     .open = [](MainWindowRules& r) { r.menuItemChosen(MenuItem::Oprog1); },
     .logAfterClosing = {"focus Sbros"}},
    {.name = "a warning from Enter in the field, which keeps the focus and its selection",
     .focusedBefore = Dnar,
     .open =
         [](MainWindowRules& r) {
             r.keyDown(Dnar, {Key::Enter, kNone});
         },
     .logAfterClosing = {"focus Dnar", "select Dnar 1-2 backward"}},
    {.name = "a warning from Calculate, which leads to the field, selected",
     .focusedBefore = Raschet,
     .open = [](MainWindowRules& r) { r.buttonClicked(Raschet); },
     .logAfterClosing = {"focus Dnar"},
     .selectedAll = {Dnar}},
    {.name = "an escaped error with nothing of the window focused",
     .focusedBefore = std::nullopt,
     .open =
         [](MainWindowRules& r) {
             // Reported from outside a handler, so no focus move is waiting and, with nothing
             // focused before, closing must leave no trace.
             r.reportEscapedError(std::make_exception_ptr(std::runtime_error("boom")));
         },
     .logAfterClosing = {}},
};

INSTANTIATE_TEST_SUITE_P(Table, ClosingABox, ::testing::ValuesIn(kClosingCases));

// Tries the reports with no box open, then each one against the other box. Only the matching
// report may close a box.
TEST(ClosingABox, AReportOfABoxThatIsNotOpenChangesNothing) {
    Form f;
    f.rules.boxClosed();
    f.rules.aboutClosed({});
    EXPECT_TRUE(f.view.log.empty());

    f.view.fields = {"abc", "", "", ""};
    f.rules.keyDown(Dnar, {Key::Enter, kNone});
    // The wrong report for an open message, which must stay open.
    f.rules.aboutClosed({});
    EXPECT_EQ(f.rules.openBox(), OpenBox::Message);
    f.rules.boxClosed();
    f.rules.keyDown(Dnar, {Key::F1, kNone});
    // The reverse: a message's closing reported while About is open.
    f.rules.boxClosed();
    EXPECT_EQ(f.rules.openBox(), OpenBox::About);
}

TEST(BoxKeys, GoToTheBoxThatIsOpenAndNoOther) {
    Form f;
    f.view.fields = {"abc", "", "", ""};
    // With no box open the key is passed on rather than swallowed.
    EXPECT_EQ(f.rules.boxKeyDown({Key::Enter, kNone}), BoxKeyAction::PassOn);
    EXPECT_EQ(f.rules.aboutKeyDown(AboutControl::Memo1, {Key::Escape, kNone}).action,
              AboutKeyAction::PassOn);

    f.rules.keyDown(Dnar, {Key::Enter, kNone});
    // The answer only asks the view to close the box. The rules count it as open until boxClosed,
    // which is why that call follows below.
    EXPECT_EQ(f.rules.boxKeyDown({Key::Escape, kNone}), BoxKeyAction::Close);
    EXPECT_EQ(f.rules.aboutKeyDown(AboutControl::Memo1, {Key::Escape, kNone}).action,
              AboutKeyAction::PassOn);
    f.rules.boxClosed();

    f.rules.keyDown(Dnar, {Key::F1, kNone});
    EXPECT_EQ(f.rules.boxKeyDown({Key::Escape, kNone}), BoxKeyAction::PassOn);
    // Compares the action and its target together: Tab in About leads from the memo to the button.
    EXPECT_EQ(f.rules.aboutKeyDown(AboutControl::Memo1, {Key::Tab, kNone}),
              (AboutKeyResponse{AboutKeyAction::MoveFocus, AboutControl::OKButton}));
}

TEST(AnEscapedError, WhileABoxIsOpenWaitsForItToClose) {
    Form f;
    f.view.fields = {"abc", "", "", ""};
    f.rules.keyDown(Dnar, {Key::Enter, kNone});
    // The message from Enter is still showing, so the error is held back and the count of boxes
    // stays at one.
    f.rules.reportEscapedError(std::make_exception_ptr(std::runtime_error("boom")));
    ASSERT_EQ(f.view.boxes.size(), 1u);

    f.rules.boxClosed();
    // Closing the first box opens the second within the same call, without a further event.
    ASSERT_EQ(f.view.boxes.size(), 2u);
    EXPECT_EQ(f.view.boxes[1].text, "boom.");
    EXPECT_EQ(f.rules.openBox(), OpenBox::Message);
    f.rules.boxClosed();
    // The error was shown once: closing its box does not bring it up again.
    EXPECT_EQ(f.rules.openBox(), OpenBox::None);
}

TEST(TheAboutBox, ReopensWhereItWasClosedWithinTheScreenAsItIsNow) {
    Form f;
    f.view.screenArea = {0, 0, 1280, 1024};
    f.rules.menuItemChosen(MenuItem::Oprog1);
    // At 900, 700 with a size of 334 by 300 the box ends at 1234, 1000, inside 1280 by 1024, so
    // the next showing uses the place as it is.
    f.rules.aboutClosed({.focused = AboutControl::OKButton, .frame = {900, 700, 334, 300}});
    f.rules.keyDown(Dnar, {Key::F1, kNone});
    f.rules.aboutClosed({.focused = AboutControl::OKButton, .frame = {900, 700, 334, 300}});
    // The screen shrinks while the box is closed, so the place has to be fitted when it is next
    // shown and not when it was remembered.
    f.view.screenArea = {0, 0, 800, 600};
    f.rules.menuItemChosen(MenuItem::Oprog1);

    // The first showing has no place and starts on the memo. The last is pushed back inside 800 by
    // 600: 800 - 334 = 466 and 600 - 300 = 300. The focused control is remembered along with the
    // place.
    EXPECT_EQ(f.view.aboutShowings,
              (std::vector<AboutShowing>{{std::nullopt, AboutControl::Memo1},
                                         {Point{900, 700}, AboutControl::OKButton},
                                         {Point{466, 300}, AboutControl::OKButton}}));
}

// A view whose boxes are modal: each reports its closing before its showing returns.
class ModalView : public RecordingView {
  public:
    // Set after construction, since the rules need the view first. It must be set before the first
    // box is shown.
    MainWindowRules* rules = nullptr;
    void showBox(const BoxDescription& box) override {
        RecordingView::showBox(box);
        // Calls back into the rules while their own showBox call is still running, so what is to
        // follow the closing must be settled before the box is shown.
        rules->boxClosed();
    }
    void showAbout(const AboutShowing& showing) override {
        RecordingView::showAbout(showing);
        // Closes at a place and on a control other than the initial ones, so the next showing
        // reveals whether they were remembered.
        rules->aboutClosed({.focused = AboutControl::OKButton, .frame = {10, 20, 334, 300}});
    }
};

TEST(AModalView, GetsTheSameStepsInTheSameOrder) {
    ModalView view;
    MainWindowRules rules(
        view, [] { return DecimalSeparator{}; }, "Korvelin");
    view.rules = &rules;
    view.fields = {"-5", "0", "1", "1"};
    view.focused = Raschet;

    rules.buttonClicked(Raschet);
    // The same log as with a view that reports the closing later: the box, then one focus move.
    EXPECT_EQ(view.log, (std::vector<std::string>{"box", "focus Dnar"}));
    EXPECT_EQ(view.selectedAll, std::vector<Control>{Dnar});
    EXPECT_TRUE(rules.keyDown(Dnar, {Key::F1, kNone}));
    // The second press works only if the first About is already counted as closed, and it shows
    // the box where that one was left.
    EXPECT_TRUE(rules.keyDown(Dnar, {Key::F1, kNone}));
    EXPECT_EQ(view.aboutShowings.back(), (AboutShowing{Point{10, 20}, AboutControl::OKButton}));
    EXPECT_EQ(rules.openBox(), OpenBox::None);
}

TEST(MainWindowRules, TheSeparatorIsReadAtStartAndAgainOnEachSettingsChange) {
    Form f;
    // Building the rules reads it once, before a setting has changed.
    EXPECT_EQ(f.separatorReads, 1);
    // Changes the setting without telling the rules, so the click that follows still reads with
    // the point and refuses "7,85".
    f.separator = *DecimalSeparator::fromUtf8(",");
    f.view.fields = {"57", "3", "1000", "7,85"};

    // Still the separator read at start.
    f.rules.buttonClicked(Raschet);
    EXPECT_TRUE(f.view.results.empty());
    ASSERT_EQ(f.view.boxes.size(), 1u);
    EXPECT_EQ(f.view.boxes[0].kind, BoxKind::Error);
    f.rules.boxClosed();

    f.rules.settingsChanged();
    EXPECT_EQ(f.separatorReads, 2);
    f.view.fields = {"57,5", "3", "1000", "7,85"};
    f.rules.buttonClicked(Raschet);
    // The new separator serves the output as well as the input: 3.14 / 4 x (57.5² - 3²) x 1000 mm
    // is 2.58834 dm³, times 7.85 gives 20,318, written with a comma.
    EXPECT_EQ(f.view.results, std::vector<std::string>{"Труба 57,5x3 L=1000 мм Масса 20,318 кг"});

    f.view.field(L) = "1000,5";
    f.view.focused = L;
    // Enter in a field uses the separator read again too, not just the calculation.
    f.rules.keyDown(L, {Key::Enter, kNone});
    EXPECT_EQ(f.view.focused, Gamma);
    // Still the one box from before the settings change, so neither the calculation nor this Enter
    // was refused.
    EXPECT_EQ(f.view.boxes.size(), 1u);
}

}  // namespace
}  // namespace korvelin::ui
