// Why a text cannot be the decimal separator, as the command line and the page's batch panel
// say it; which characters can serve is DecimalSeparator's own rule.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvelin::batch {

// For --separator: nothing when the text can serve, else why not.
std::optional<std::string> separatorRefusal(std::string_view text);
// The same for the page's panel, in Russian.
std::optional<std::string> separatorRefusalOnPage(std::string_view text);

}  // namespace korvelin::batch
