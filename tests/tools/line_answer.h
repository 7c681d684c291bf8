// One batch line's answer as a new text, for tests that look at lines one at a time.
#pragma once

#include <string>
#include <string_view>

#include "batch.h"

namespace korvelin::batch {

inline std::string answerTo(std::string_view line, DecimalSeparator separator) {
    std::string answer;
    CalcOutcome outcome;
    appendAnswer(answer, line, separator, outcome);
    return answer;
}

}  // namespace korvelin::batch
