// The four texts a user typed for one calculation.
#pragma once

#include <string>
#include <string_view>

namespace korvelin {

// The four texts exactly as typed; never trimmed or normalised.
struct MassInputs {
    std::string outerDiameter;  // mm
    std::string innerDiameter;  // mm; exactly "0" for a solid round bar
    std::string length;         // mm
    std::string density;        // kg/dm3
};

// The same four texts held elsewhere, for callers that need not copy them.
struct MassInputTexts {
    std::string_view outerDiameter;
    std::string_view innerDiameter;
    std::string_view length;
    std::string_view density;
};

}  // namespace korvelin
