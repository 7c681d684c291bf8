#include "batch_stream.h"

#include "batch.h"

namespace korvelin::batch {

BatchStream::BatchStream(DecimalSeparator separator) : separator_(separator) {}

void BatchStream::feed(std::string_view chunk, std::string& out) {
    std::size_t end = chunk.find('\n');
    if (end == std::string_view::npos) {
        pending_.append(chunk);
        return;
    }
    // Only the line open from earlier chunks is copied; the lines within the chunk are cut
    // from it in place.
    std::size_t start = 0;
    if (!pending_.empty()) {
        pending_.append(chunk.substr(0, end));
        answer(pending_, out);
        pending_.clear();
        start = end + 1;
        end = chunk.find('\n', start);
    }
    for (; end != std::string_view::npos; start = end + 1, end = chunk.find('\n', start)) {
        answer(chunk.substr(start, end - start), out);
    }
    pending_.append(chunk.substr(start));
}

void BatchStream::finish(std::string& out) {
    if (!pending_.empty()) {
        answer(pending_, out);
        pending_.clear();
    }
}

void BatchStream::answer(std::string_view line, std::string& out) {
    appendAnswer(out, line, separator_, outcome_);
    out += '\n';
}

}  // namespace korvelin::batch
