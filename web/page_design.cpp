// The page's design facts as the form description gives them, one NAME=value a line as it
// starts, and the forms as the page's module gives them, for the build to fill into the files
// that are read before the core is loaded (render_window.mjs, fill_design.cmake): the page's
// style, its HTML with the main window in it, and its manifest.
#include <emscripten/bind.h>

#include <cstdio>

#include "form_bindings.h"
#include "form_description.h"

namespace {

using korvelin::ui::kMainForm;

// #rrggbb, as HTML and the manifest take a colour.
void printColour(const char* name, korvelin::ui::Colour colour) {
    const korvelin::ui::Rgb rgb = korvelin::ui::classicRgb(colour);
    std::printf("%s=#%02x%02x%02x\n", name, rgb.red, rgb.green, rgb.blue);
}

}  // namespace

int main() {
    // The grey of the main form, which the browser shows around the page as it starts.
    printColour("KORVELIN_WEB_FORM_COLOUR", kMainForm.background);
    std::printf("KORVELIN_WEB_FRAME=%d\n", korvelin::ui::kWindowFrame.border);
    // The main window's whole width: the page's layout changes below it.
    std::printf("KORVELIN_WEB_WINDOW_WIDTH=%d\n", korvelin::ui::outerWidth(kMainForm));
    // The window's own font, which the menu bar and the title bar take.
    std::printf("KORVELIN_WEB_FORM_FONT=%d\n", -kMainForm.fontHeight);
    return 0;
}

EMSCRIPTEN_BINDINGS(korvelin_page_design) {
    emscripten::function("forms", &korvelin::web::forms);
}
