// The companion's batch for the page's worker: chunks of a file in, the companion's bytes out.
// The script writes each chunk straight into the run's input buffer and reads the output bytes
// from a view of the run's output buffer, so nothing is converted on the way and a chunk costs
// two calls across, whatever the number of lines in it.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "batch_stream.h"
#include "decimal_separator.h"
#include "separator_refusal.h"

namespace korvelin::web {

namespace {

using emscripten::val;

class BatchRun {
  public:
    // The separator as --separator takes it, one character; the script asks separatorRefusal
    // first.
    explicit BatchRun(const std::string& separator)
        : stream_(DecimalSeparator::fromUtf8(separator).value()) {}

    // Where the script puts the next chunk of `size` bytes; valid until the next call.
    val inputBuffer(std::size_t size) {
        input_.resize(size);
        return view(input_);
    }
    // The output lines of the chunk in the input buffer; valid until the next call.
    val feed() {
        output_.clear();
        stream_.feed(input_, output_);
        return counted();
    }
    // The output of a last line without a line feed.
    val finish() {
        output_.clear();
        stream_.finish(output_);
        return counted();
    }
    // Output lines so far.
    double lines() const { return static_cast<double>(lines_); }

  private:
    val counted() {
        lines_ += static_cast<std::size_t>(std::count(output_.begin(), output_.end(), '\n'));
        return view(output_);
    }

    static val view(std::string& bytes) {
        return val(emscripten::typed_memory_view(bytes.size(),
                                                 reinterpret_cast<unsigned char*>(bytes.data())));
    }

    batch::BatchStream stream_;
    std::string input_;
    std::string output_;
    std::size_t lines_ = 0;
};

// What the panel says of a separator that cannot serve; empty when it can.
std::string separatorRefusal(const std::string& separator) {
    return batch::separatorRefusalOnPage(separator).value_or("");
}

}  // namespace

EMSCRIPTEN_BINDINGS(korvelin_batch) {
    using namespace emscripten;
    class_<BatchRun>("BatchRun")
        .constructor<const std::string&>()
        .function("inputBuffer", &BatchRun::inputBuffer)
        .function("feed", &BatchRun::feed)
        .function("finish", &BatchRun::finish)
        .function("lines", &BatchRun::lines);
    function("separatorRefusal", &separatorRefusal);
}

}  // namespace korvelin::web
