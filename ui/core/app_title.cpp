#include "app_title.h"

#include <cstddef>

#include "lower_case.h"
#include "utf.h"

namespace korvelin::ui {

std::string applicationTitleFromPath(std::string_view programFilePath) {
    std::string_view name = programFilePath;
    if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
    }
    name = name.substr(0, name.find('.'));
    if (name.empty()) {
        return {};
    }
    // The first character stays as it is, whole, and the rest goes to lower case.
    const std::size_t first = text::characterLengthAt(name, 0);
    return std::string(name.substr(0, first)) + text::lowerCase(name.substr(first));
}

}  // namespace korvelin::ui
