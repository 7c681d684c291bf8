/*
 * Turns a message text into display lines. Line breaks split it into paragraphs, each filled word
 * by word for as long as the whole candidate line fits, and a word too wide for a line is cut
 * between characters. Widths come from the caller's function alone.
 */
#include "message_wrap.h"

#include <cstddef>

#include "utf.h"

namespace korvelin::ui {

namespace {

using text::characterLengthAt;

// Cuts from the front of the word the longest piece that fits, at least one character.
std::string_view takeFittingPrefix(std::string_view& word, const TextWidth& width, int maxWidth) {
    // The first character is taken unmeasured, so each cut shortens the word and the caller's loop
    // ends even when maxWidth is zero.
    std::size_t length = characterLengthAt(word, 0);
    while (length < word.size()) {
        const std::size_t longer = length + characterLengthAt(word, length);
        if (width(word.substr(0, longer)) > maxWidth) {
            break;
        }
        length = longer;
    }
    const std::string_view piece = word.substr(0, length);
    word.remove_prefix(length);
    return piece;
}

void wrapParagraph(std::string_view paragraph, const TextWidth& width, int maxWidth,
                   std::vector<std::string>& lines) {
    std::string line;
    // Not the same as a non-empty line: a leading blank gives an empty first word, and " a" must
    // keep its blank.
    bool lineStarted = false;
    while (true) {
        const std::size_t blank = paragraph.find(' ');
        std::string_view word = paragraph.substr(0, blank);
        const std::string candidate =
            lineStarted ? line + ' ' + std::string(word) : std::string(word);
        if (width(candidate) <= maxWidth) {
            line = candidate;
        } else {
            if (lineStarted) {
                lines.push_back(line);
            }
            // A single character too wide for a line stands on a line of its own.
            while (characterLengthAt(word, 0) < word.size() && width(word) > maxWidth) {
                lines.emplace_back(takeFittingPrefix(word, width, maxWidth));
            }
            // What is left of a cut word stays open, so the next word can still join it.
            line = word;
        }
        lineStarted = true;
        if (blank == std::string_view::npos) {
            break;
        }
        paragraph.remove_prefix(blank + 1);
    }
    // An empty paragraph still gives one empty line, so "a\n\nb" becomes three lines.
    lines.push_back(line);
}

}  // namespace

int messageLineWidth(int screenWidth) {
    return screenWidth / 2;
}

std::vector<std::string> wrapMessageText(std::string_view text, const TextWidth& width,
                                         int maxWidth) {
    std::vector<std::string> lines;
    while (true) {
        const std::size_t lineBreak = text.find_first_of("\r\n");
        wrapParagraph(text.substr(0, lineBreak), width, maxWidth, lines);
        if (lineBreak == std::string_view::npos) {
            break;
        }
        // Taken as two breaks, "\r\n" would put an empty line between the paragraphs.
        const bool crlf = text.compare(lineBreak, 2, "\r\n") == 0;
        text.remove_prefix(lineBreak + (crlf ? 2 : 1));
    }
    return lines;
}

}  // namespace korvelin::ui
