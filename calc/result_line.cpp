// The result line, put together from its fixed pieces, the texts as typed and the mass.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "mass_calculation_steps.h"
#include "short_copy.h"

namespace korvelin {

namespace {

// The pieces of a line: literals, copied with a size known here, and texts.
template <std::size_t N>
constexpr std::size_t sizeOf(const char (&)[N]) {
    return N - 1;
}
std::size_t sizeOf(std::string_view piece) {
    return piece.size();
}
template <std::size_t N>
char* put(char* out, const char (&literal)[N]) {
    std::memcpy(out, literal, N - 1);
    return out + N - 1;
}
KORVELIN_IN_LINE char* put(char* out, std::string_view piece) {
    return detail::copyShort(out, piece);
}
// Written in place: the piece after it covers what it spills.
std::size_t sizeOf(const detail::ThousandthsText& piece) {
    return piece.size();
}
KORVELIN_IN_LINE char* put(char* out, const detail::ThousandthsText& piece) {
    return piece.writeTo(out);
}

// Replaces the text with the pieces, keeping its buffer.
template <typename... Pieces>
void assignPieces(std::string& text, const Pieces&... pieces) {
    text.resize((sizeOf(pieces) + ...));
    char* out = text.data();
    ((out = put(out, pieces)), ...);
}

// A solid bar is asked for by the inner diameter text "0" and no other spelling of zero. The
// mass is followed by a piece at least as long as its spill.
template <typename Mass>
void resultLine(const MassInputTexts& inputs, const Mass& mass, CalcOutcome& outcome) {
    outcome.kind = OutcomeKind::Result;
    if (inputs.innerDiameter == "0") {
        assignPieces(outcome.text, "Масса круга ", inputs.outerDiameter, " - ", mass, " кг");
        return;
    }
    assignPieces(outcome.text, "Труба ", inputs.outerDiameter, "x", inputs.innerDiameter,
                 " L=", inputs.length, " мм Масса ", mass, " кг");
}

}  // namespace

void steps::result(const MassInputTexts& inputs, std::string_view mass, CalcOutcome& outcome) {
    resultLine(inputs, mass, outcome);
}

void steps::result(const MassInputTexts& inputs, const detail::ThousandthsText& mass,
                   CalcOutcome& outcome) {
    static_assert(sizeOf(" кг") >= detail::ThousandthsText::kSpill);
    resultLine(inputs, mass, outcome);
}

}  // namespace korvelin
