/*
 * Runs one of two commands: packing sheets into an atlas, or drawing one sheet as a contact sheet.
 * Failures arrive here as exceptions and end with status 1, while a wrong command line prints the
 * usage and ends with 2.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "bake/atlas.h"
#include "bake/contact_sheet.h"

namespace {

constexpr std::string_view kUsage = R"(usage: quenvale-bake atlas PALETTE.css DIRECTORY SHEET.svg...
       quenvale-bake contact PALETTE.css OUT.png SHEET.svg RRGGBB ZOOM
)";

bake::Sheet loadSheet(const std::filesystem::path& file, std::string_view palette) {
    return {bake::readFile(file), std::filesystem::absolute(file), palette};
}

void bakeAtlas(std::string_view palette, const std::filesystem::path& directory, std::span<const std::string> files) {
    std::vector<bake::Sheet> sheets;
    for (const std::string& file : files) sheets.push_back(loadSheet(file, palette));
    // The folder of the first sheet names the atlas. The path is made absolute first, because a
    // bare file name has no parent to take a name from.
    bake::Atlas(std::filesystem::absolute(files.front()).parent_path().filename(), sheets).save(directory);
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Four arguments guarantee at least one sheet, which bakeAtlas needs for files.front().
    if (args.size() >= 4 && args[0] == "atlas") {
        bakeAtlas(bake::readFile(args[1]), args[2], std::span(args).subspan(3));
    } else if (args.size() == 6 && args[0] == "contact") {
        bake::saveContactSheet(loadSheet(args[3], bake::readFile(args[1])), std::stoul(args[4], nullptr, 16),
                               std::stod(args[5]), args[2]);
    } else {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
