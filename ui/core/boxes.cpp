/*
 * Builds the complete contents of a box from its kind and message, and decides what a key press
 * does to an open one. Nothing is drawn and no state is kept, so the same input gives an equal
 * description. An exception is first reduced to its text, then takes the same path as other
 * messages.
 */
#include "boxes.h"

namespace korvelin::ui {

namespace {

constexpr std::string_view kErrorCaption = "Error";

// An empty message becomes a lone ".", and "Overflow" becomes "Overflow.".
std::string defaultErrorText(std::string_view message) {
    std::string text(message);
    if (!text.ends_with('.')) {
        text += '.';
    }
    return text;
}

// Rethrowing lets the catch clauses sort the error by type; the pointer must not be null, as
// std::rethrow_exception requires.
std::string escapedErrorMessage(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "Unknown error";
    }
}

}  // namespace

BoxDescription messageBox(BoxKind kind, std::string_view message,
                          std::string_view applicationTitle) {
    switch (kind) {
        case BoxKind::Plain:
            return {kind, std::string(applicationTitle), std::string(message), BoxIcon::None,
                    false};
        case BoxKind::Error:
            return {kind, std::string(kErrorCaption), std::string(message), BoxIcon::Error, false};
        case BoxKind::DefaultError:
            return {kind, std::string(applicationTitle), defaultErrorText(message), BoxIcon::Stop,
                    true};
    }
    return {};
}

BoxKeyAction messageBoxKeyDown(const KeyPress& key) {
    switch (key.key) {
        case Key::Enter:
        case Key::Escape:
            return BoxKeyAction::Close;
        case Key::Tab:
        case Key::F1:
            return BoxKeyAction::Ignore;
        default:
            return BoxKeyAction::PassOn;
    }
}

BoxDescription escapedErrorBox(const std::exception_ptr& error, std::string_view applicationTitle) {
    return messageBox(BoxKind::DefaultError, escapedErrorMessage(error), applicationTitle);
}

}  // namespace korvelin::ui
