// The work of the main window kept where a view can lose it: a page that the browser reloads, or
// drops in the background and loads again when the user comes back.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls.h"

namespace korvelin::ui {

// The four fields' texts as typed, in the order of kFields, and the results list's lines.
struct KeptWork {
    std::array<std::string, 4> fields;
    std::vector<std::string> results;
    friend bool operator==(const KeptWork&, const KeptWork&) = default;
};

// What a view that can lose its window does with the work; a view whose store is refused (a
// private window, a full quota) keeps nothing and says nothing.
class WorkKeeper {
  public:
    virtual ~WorkKeeper() = default;

    // What an earlier showing of the same window kept, if anything.
    virtual std::optional<KeptWork> kept() const = 0;
    virtual void keep(const KeptWork& work) = 0;
    virtual void forget() = 0;
    // Puts a kept text back into a field.
    virtual void restoreField(Control field, std::string_view text) = 0;
};

}  // namespace korvelin::ui
