// Prints the forms as designed as shell assignments, for the end-to-end scripts to take from the
// form description rather than write themselves:
//   <form>_client_width=480 <form>_client_height=227, and for each control
//   <form>_<control>_left, _top, _width, _height, within the client area (panels' offsets added),
//   <form>_<control>_label='...', the caption of the label naming it, for a control a label names;
//   Form1_tab_order=(Dnar ...) and Form1_fields=(Dnar ...), the main window's tab order and its
//   fields in the calculation's order, as bash arrays,
// with <form> the instance name: Form1, OProgr1.
#include <cstdio>
#include <string>
#include <string_view>

#include "controls.h"
#include "form_description.h"

namespace {

using korvelin::ui::ControlDescription;
using korvelin::ui::FormDescription;

void assign(const std::string& name, int value) {
    std::printf("%s=%d\n", name.c_str(), value);
}

// A text the shell reads back as it is: in single quotes, each quote within closed and escaped.
std::string quoted(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

void assign(const std::string& name, std::string_view text) {
    std::printf("%s=%s\n", name.c_str(), quoted(text).c_str());
}

template <typename Controls>
void assignNames(const std::string& name, const Controls& controls) {
    std::string list;
    for (const auto control : controls) {
        list += (list.empty() ? "" : " ") + quoted(korvelin::ui::controlName(control));
    }
    std::printf("%s=(%s)\n", name.c_str(), list.c_str());
}

void print(const FormDescription& form) {
    const std::string prefix(form.name);
    assign(prefix + "_client_width", form.clientWidth);
    assign(prefix + "_client_height", form.clientHeight);
    for (const ControlDescription& control : form.controls) {
        int left = control.left;
        int top = control.top;
        for (int parent = control.parent; parent != korvelin::ui::kNoParent;
             parent = form.controls[static_cast<std::size_t>(parent)].parent) {
            left += form.controls[static_cast<std::size_t>(parent)].left;
            top += form.controls[static_cast<std::size_t>(parent)].top;
        }
        const std::string name = prefix + "_" + std::string(control.name);
        assign(name + "_left", left);
        assign(name + "_top", top);
        assign(name + "_width", control.width);
        assign(name + "_height", control.height);
    }
    for (const korvelin::ui::Buddy& buddy : form.buddies) {
        const auto& controls = form.controls;
        assign(prefix + "_" + std::string(controls[static_cast<std::size_t>(buddy.control)].name) +
                   "_label",
               controls[static_cast<std::size_t>(buddy.label)].caption);
    }
}

}  // namespace

int main() {
    print(korvelin::ui::kMainForm);
    print(korvelin::ui::kAboutForm);
    const std::string main(korvelin::ui::kMainForm.name);
    assignNames(main + "_tab_order", korvelin::ui::kTabOrder);
    assignNames(main + "_fields", korvelin::ui::kFields);
    return 0;
}
