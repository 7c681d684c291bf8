// Prints the forms' designed sizes and places as shell assignments, for the end-to-end scripts
// to take from the form description rather than write themselves:
//   <form>_client_width=480 <form>_client_height=227, and for each control
//   <form>_<control>_left, _top, _width, _height, within the client area (panels' offsets added)
// with <form> the instance name: Form1, OProgr1.
#include <cstdio>
#include <string>

#include "form_description.h"

namespace {

using korvelin::ui::ControlDescription;
using korvelin::ui::FormDescription;

void assign(const std::string& name, int value) {
    std::printf("%s=%d\n", name.c_str(), value);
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
}

}  // namespace

int main() {
    print(korvelin::ui::kMainForm);
    print(korvelin::ui::kAboutForm);
    return 0;
}
