// The texts the boxes and the desktop show: the title, the boxes' captions and texts, and the
// wrapping of message text.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app_title.h"
#include "boxes.h"
#include "message_wrap.h"
#include "recording_view.h"
#include "utf.h"

namespace korvelin::ui {
namespace {

// Checks the text rules without a window or a font, mostly by running tables of inputs and
// expected outcomes: the title taken from a path, the box made from a kind and a message, its
// answer to keys, and the wrapping of its text. Wrapping takes its measure as a function, so the
// tests pass one with a fixed width per character and limits can be worked out by hand. EXPECT
// lets the remaining rows run after a failure, and the PrintTo overloads arrive through
// recording_view.h.
TEST(ApplicationTitle, ComesFromTheProgramFileName) {
    // Both kinds of slash end a directory, and the name stops at its first dot, so KORVELIN.tar.gz
    // gives Korvelin and .hidden gives nothing; dots in directories do not count. The first
    // character keeps its case and the rest turn to lower case, beyond ASCII too: xÀÞŁŸ becomes
    // xàþłÿ, with the x left small.
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/usr/bin/korvelin", "korvelin"},
        {"/opt/CALC.EXE", "Calc"},
        {"C:\\Program Files\\Korvelin\\KORVELIN.EXE", "Korvelin"},
        {"D:/mixed\\slashes/PROG.EXE", "Prog"},
        {"KORVELIN.tar.gz", "Korvelin"},
        {"/opt/app.d/PROG", "Prog"},
        {"C:\\app.d\\PROG", "Prog"},
        {"MixedCase", "Mixedcase"},
        {"/bin/ЖУК.bin", "Жук"},
        {"/bin/ЁЛКА", "Ёлка"},
        {"/bin/ÉCOLE", "École"},
        {"/bin/ΑΘΗΝΑ", "Αθηνα"},
        {"/bin/xÀÞŁŸ", "xàþłÿ"},
        {"/bin/ЯҐӀЄ", "Яґӏє"},
        {"/bin/Z中文", "Z中文"},
        {"/bin/.hidden", ""},
        {"/bin/", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(applicationTitleFromPath(c.path), c.title) << c.path;
    }
}

TEST(ApplicationTitle, KeepsBytesThatAreNotUtf8) {
    // The stray bytes stay as they are, and the Z after the unfinished \xc3 is still lowered, not
    // taken for its second byte.
    EXPECT_EQ(applicationTitleFromPath("/bin/A\xff\xc3Z"), "A\xff\xc3z");
    // A lead byte with nothing after it: the end of the name must be noticed before a second byte
    // is read.
    EXPECT_EQ(applicationTitleFromPath("/bin/\xd0"), "\xd0");
}

TEST(MessageBoxes, CarryTheirCaptionIconSoundAndText) {
    using enum BoxKind;
    // Only DefaultError adds a full stop, and only where the message does not end in one: "Out of
    // memory." stays, "Failed!" becomes "Failed!." and an empty message becomes ".". Error has a
    // fixed caption, while the other two kinds use the title passed in.
    const struct {
        BoxKind kind;
        const char* message;
        BoxDescription box;
    } cases[] = {
        {.kind = Plain,
         .message = "Длина на может быть отрицательной!",
         .box = {.kind = Plain,
                 .caption = "Korvelin",
                 .text = "Длина на может быть отрицательной!",
                 .icon = BoxIcon::None,
                 .sound = false}},
        {.kind = Error,
         .message = "Ошибка в данных! Введите число!",
         .box = {.kind = Error,
                 .caption = "Error",
                 .text = "Ошибка в данных! Введите число!",
                 .icon = BoxIcon::Error,
                 .sound = false}},
        {.kind = DefaultError,
         .message = "Floating point overflow",
         .box = {.kind = DefaultError,
                 .caption = "Korvelin",
                 .text = "Floating point overflow.",
                 .icon = BoxIcon::Stop,
                 .sound = true}},
        {.kind = DefaultError,
         .message = "Out of memory.",
         .box = {.kind = DefaultError,
                 .caption = "Korvelin",
                 .text = "Out of memory.",
                 .icon = BoxIcon::Stop,
                 .sound = true}},
        {.kind = DefaultError,
         .message = "Failed!",
         .box = {.kind = DefaultError,
                 .caption = "Korvelin",
                 .text = "Failed!.",
                 .icon = BoxIcon::Stop,
                 .sound = true}},
        {.kind = DefaultError,
         .message = "",
         .box = {.kind = DefaultError,
                 .caption = "Korvelin",
                 .text = ".",
                 .icon = BoxIcon::Stop,
                 .sound = true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(messageBox(c.kind, c.message, "Korvelin"), c.box) << "«" << c.message << "»";
    }
}

TEST(MessageBoxes, OKAnswersEnterAndEscapeWhateverTheModifiersAndTabGoesNowhere) {
    // Ignore and PassOn both leave the box open but are different answers: Tab and F1 expect the
    // first, Left, Ctrl+Q and other keys the second.
    const struct {
        KeyPress key;
        BoxKeyAction action;
    } cases[] = {
        {{Key::Enter, {}}, BoxKeyAction::Close},
        {{Key::Enter, {.shift = true}}, BoxKeyAction::Close},
        {{Key::Escape, {}}, BoxKeyAction::Close},
        {{Key::Escape, {.ctrl = true, .alt = true}}, BoxKeyAction::Close},
        {{Key::Tab, {}}, BoxKeyAction::Ignore},
        {{Key::Tab, {.shift = true}}, BoxKeyAction::Ignore},
        {{Key::F1, {}}, BoxKeyAction::Ignore},
        {{Key::Other, {}}, BoxKeyAction::PassOn},
        {{Key::Q, {.ctrl = true}}, BoxKeyAction::PassOn},
        {{Key::Left, {}}, BoxKeyAction::PassOn},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(messageBoxKeyDown(c.key), c.action) << ::testing::PrintToString(c.key);
    }
}

TEST(MessageBoxes, AnEscapedErrorIsReportedByItsMessage) {
    // Takes the error by its own type, because make_exception_ptr copies the static type; a
    // std::exception parameter would slice off the message.
    const auto box = [](auto error) {
        return escapedErrorBox(std::make_exception_ptr(error), "Korvelin");
    };
    EXPECT_EQ(box(std::overflow_error("Floating point overflow")).text, "Floating point overflow.");
    EXPECT_EQ(box(std::runtime_error("boom")).text, "boom.");
    // An int is no std::exception and carries no message, so a fixed text stands in.
    EXPECT_EQ(box(42).text, "Unknown error.");
    EXPECT_EQ(box(std::runtime_error("boom")).icon, BoxIcon::Stop);
}

// Every character is ten units wide; a blank too.
int tenPerCharacter(std::string_view text) {
    // Counts characters, not bytes: "жж" is four bytes but measures 20.
    return 10 * static_cast<int>(text::countCharacters(text));
}

TEST(MessageWrap, BreaksAtLineEndsAndWrapsAtBlanks) {
    using Lines = std::vector<std::string>;
    // A line may be exactly as wide as the limit: at 80, "aa bb cc" fits with its eight
    // characters, and " dd" would make 110. The blank at a break is dropped. At 30, "bbbbb" is cut
    // into "bbb" and "bb", and "c" goes below because "bb c" would need 40. A limit of 5 is less
    // than one character, yet each line still takes one, or wrapping could not advance.
    const struct {
        const char* name;
        const char* text;
        int maxWidth;
        Lines lines;
    } cases[] = {
        {"a carriage return starts a line",
         "Первая фраза!\rВторая фраза!!!",
         1000,
         {"Первая фраза!", "Вторая фраза!!!"}},
        {"CR LF and LF too", "a\r\nb\nc", 1000, {"a", "b", "c"}},
        {"two CRs leave an empty line", "a\r\rb", 1000, {"a", "", "b"}},
        {"fits exactly", "aaa bbb", 70, {"aaa bbb"}},
        {"one over wraps at the blank", "aaa bbb", 60, {"aaa", "bbb"}},
        {"words gather up to the limit", "aa bb cc dd ee", 80, {"aa bb cc", "dd ee"}},
        {"Cyrillic counts characters, not bytes", "Наружный диаметр", 150, {"Наружный", "диаметр"}},
        {"a long word breaks between characters", "ooooooooo", 30, {"ooo", "ooo", "ooo"}},
        {"a long Cyrillic word keeps whole characters", "жжжжж", 20, {"жж", "жж", "ж"}},
        {"a long word after a short one", "a bbbbb c", 30, {"a", "bbb", "bb", "c"}},
        {"at least one character a line", "abc", 5, {"a", "b", "c"}},
        {"at least one whole Cyrillic character a line", "жжж", 5, {"ж", "ж", "ж"}},
        {"empty text is one empty line", "", 100, {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wrapMessageText(c.text, tenPerCharacter, c.maxWidth), c.lines) << c.name;
    }
}

// The font measures characters; half of one would be drawn as some other mark.
TEST(MessageWrap, MeasuresWholeCharactersOnly) {
    // The checks sit in the measure itself, so they see every piece the wrapping tries, including
    // those that never become a line. The first catches a piece that ends inside a character, the
    // second one that starts inside it.
    const TextWidth wholeCharacters = [](std::string_view piece) {
        EXPECT_EQ(text::completeUtf8Prefix(piece), piece.size()) << piece;
        EXPECT_FALSE(!piece.empty() && text::isContinuationByte(piece.front())) << piece;
        return tenPerCharacter(piece);
    };
    // Steps from less than one character to 120, short of the text's 150, so that breaks fall
    // among characters of two, three and four bytes. The returned lines are not needed here.
    for (int width = 5; width <= 120; width += 5) {
        SCOPED_TRACE(width);
        wrapMessageText("жжж ъъ щ \U0001D11E\U0001D11E a\u20AC\u20AC", wholeCharacters, width);
    }
}

TEST(MessageWrap, NoLineIsWiderThanTheLimitAndNoWordIsLost) {
    const std::string sentence =
        "Проверьте введенные данные! Наружный диаметр не может быть меньше внутреннего!!!";
    // Starts at 10, the width of one character; below that a line still holds one and would be
    // wider than the limit.
    for (int width = 10; width <= 400; width += 10) {
        std::string joined;
        for (const std::string& line : wrapMessageText(sentence, tenPerCharacter, width)) {
            EXPECT_LE(tenPerCharacter(line), width) << line;
            joined += line;
        }
        // Which blanks vanish depends on where the lines break, so both sides are compared without
        // any. This finds characters that are lost, doubled or out of order, but not a break in
        // the wrong place.
        std::string withoutBlanks = sentence;
        std::erase(withoutBlanks, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, withoutBlanks) << "width " << width;
    }
}

}  // namespace
}  // namespace korvelin::ui
