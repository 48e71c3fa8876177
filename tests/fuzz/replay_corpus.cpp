// Feeds every file of the folders given to the fuzz target, as libFuzzer would, and fails on the first crash.
#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/storage/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    std::set<std::filesystem::path> inputs;
    for (int arg = 1; arg < argc; ++arg) {
        for (const auto& entry : std::filesystem::directory_iterator(argv[arg]))
            if (entry.is_regular_file()) inputs.insert(entry.path());
    }
    if (inputs.empty()) {
        fmt::print(stderr, "no inputs in the folders given\n");
        return EXIT_FAILURE;
    }
    for (const std::filesystem::path& input : inputs) {
        const std::string bytes = platform::readWholeFile(input).value();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    fmt::print("{} inputs\n", inputs.size());
}
