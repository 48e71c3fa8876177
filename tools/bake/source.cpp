/*
 * Checks a sheet and rewrites it while GLib's markup parser walks through it. parseSource expands
 * the includes and passes the text to a Parser, whose callbacks copy tags and style text to the
 * output, wrap each sprite in a group of its own and note the ids, references and classes they
 * meet. Once the whole text is read, checkMentions compares what was used with what was defined.
 */
#include "bake/source.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "bake/glib.h"

namespace bake {
namespace {

using Attributes = std::map<std::string, std::string>;

// The parser hands over decoded text, so it has to be escaped again on its way out.
std::string escaped(std::string_view text) {
    return Owned<gchar, g_free>(g_markup_escape_text(text.data(), std::ssize(text))).get();
}

bool isNameCharacter(char c) {
    return g_ascii_isalnum(c) || c == '-' || c == '_';
}

// A plain text search in which the name must end where the match ends. For "btn", the match in
// ".btn-red {}" is passed over because '-' continues the name, while ".btn {}" counts.
bool definesClass(std::string_view css, const std::string& name) {
    const std::string selector = "." + name;
    for (auto at = css.find(selector); at != css.npos; at = css.find(selector, at + 1)) {
        const auto end = at + selector.size();
        if (end < css.size() && !isNameCharacter(css[end])) return true;
    }
    return false;
}

/// Puts the file that each `<xi:include href="..."/>` names in its place, on one line so that line numbers stay true.
std::string withIncludes(std::string_view text, const std::filesystem::path& folder) {
    // The element is matched as this exact text, so its href has to be the only attribute and the
    // tag must close itself without a space.
    constexpr std::string_view kOpen = "<xi:include href=\"";
    constexpr std::string_view kClose = "\"/>";
    std::string whole;
    // Searches just the text that remains, so an include within an included file is not expanded.
    for (auto open = text.find(kOpen); open != text.npos; open = text.find(kOpen)) {
        const auto name = open + kOpen.size();
        const auto close = text.find(kClose, name);
        if (close == text.npos) break;
        std::string included = readFile(folder / text.substr(name, close - name));
        std::ranges::replace(included, '\n', ' ');
        whole.append(text.substr(0, open)).append(included);
        text.remove_prefix(close + kClose.size());
    }
    return whole.append(text);
}

// Good for one parse, which moves the result out. The context holds a pointer to this object, so a
// Parser must not be moved once it is built.
class Parser {
public:
    Parser(std::filesystem::path file, std::string_view palette) : file_(std::move(file)), css_(palette) {}

    Source parse(std::string_view text) {
        GError* error = nullptr;
        // Ending the parse is what reports elements left open; it is skipped after a failure, when
        // error is already set.
        if (g_markup_parse_context_parse(context_.get(), text.data(), std::ssize(text), &error)) {
            g_markup_parse_context_end_parse(context_.get(), &error);
        }
        throwIfSet(error, location());
        checkMentions();
        return std::move(source_);
    }

private:
    static void onOpen(GMarkupParseContext*, const gchar* tag, const gchar** names, const gchar** values, gpointer self,
                       GError** error) {
        Attributes attributes;
        for (; *names; ++names, ++values) attributes.emplace(*names, *values);
        // Mistakes in a sheet must be thrown as std::invalid_argument from here down, since no
        // other type is caught. The messages need no place, because parse adds the line.
        try {
            static_cast<Parser*>(self)->open(tag, std::move(attributes));
        } catch (const std::invalid_argument& fault) {  // An exception must not cross GLib's frames.
            g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, fault.what());
        }
    }

    static void onClose(GMarkupParseContext*, const gchar* tag, gpointer self, GError**) {
        static_cast<Parser*>(self)->close(tag);
    }

    static void onText(GMarkupParseContext* context, const gchar* text, gsize size, gpointer self, GError**) {
        // Text outside of style elements is dropped from the output.
        if (g_strcmp0(g_markup_parse_context_get_element(context), "style") != 0) return;
        static_cast<Parser*>(self)->addStyle({text, size});
    }

    void open(std::string_view tag, Attributes attributes) {
        if (tag == "text") throw std::invalid_argument("<text> depends on the machine's fonts; draw glyphs as paths");
        if (depth_ == 0) {
            // Without a size or viewBox on the root, nothing scales the sheet, and one unit stays
            // one pixel.
            for (const char* size : {"width", "height", "viewBox"}) attributes.erase(size);
            defaultScale_ = numbers<1>(attributes, "data-scale", {defaultScale_})[0];
        }
        if (attributes.contains("data-sprite")) {
            // Here depth_ still counts just the ancestors, so 1 means a child of the root.
            if (tag != "svg" || depth_ != 1)
                throw std::invalid_argument("a sprite is an <svg> directly under the root");
            // Must come before the tag is written, so that the group encloses the sprite's own
            // element.
            openSprite(attributes);
        }
        source_.svg += fmt::format("<{}", tag);
        for (const auto& [name, value] : attributes) {
            noteNames(name, value);
            source_.svg += fmt::format(" {}=\"{}\"", name, escaped(value));
        }
        source_.svg += '>';
        ++depth_;
    }

    void close(std::string_view tag) {
        source_.svg += fmt::format("</{}>", tag);
        // Closes the group after the sprite's element. The root brings the depth to 1 and the
        // sprite to 2; its children go deeper and come back to 2, so only its own end tag returns
        // to 1. Other children of the root get there too, but find inSprite_ false.
        if (--depth_ == 1 && std::exchange(inSprite_, false)) source_.svg += "</g>";
    }

    /// Moves the sprite to the origin, so that the renderer's layers are as large as it is and not as the sheet.
    void openSprite(const Attributes& attributes) {
        const Sprite& sprite = source_.sprites.emplace_back(readSprite(attributes));
        // The nested element keeps its x and y, and the group cancels them: a sprite at 40, 10
        // gets translate(-40 -10).
        source_.svg += fmt::format(R"svg(<g id="{}" transform="translate({} {})">)svg", sprite.id,
                                   -numbers<1>(attributes, "x")[0], -numbers<1>(attributes, "y")[0]);
        inSprite_ = true;
    }

    void addStyle(std::string_view css) {
        // Goes to both places: css_ for the class check, the output for the renderer.
        css_ += css;
        source_.svg += escaped(css);
    }

    Sprite readSprite(const Attributes& attributes) const {
        const std::string& name = attributes.at("data-sprite");
        if (name.empty() || !std::ranges::all_of(name, [](char c) { return isNameCharacter(c) || c == '/'; })) {
            throw std::invalid_argument(
                fmt::format("data-sprite=\"{}\" may hold only letters, digits, _ - and /", name));
        }
        Sprite sprite{.name = file_.parent_path().filename().string() + "/" + name,
                      .id = fmt::format("baked-sprite-{}", source_.sprites.size()),
                      .location = location(),
                      .width = numbers<1>(attributes, "width")[0],
                      .height = numbers<1>(attributes, "height")[0],
                      .border = numbers<4>(attributes, "data-border"),
                      .scale = numbers<1>(attributes, "data-scale", {defaultScale_})[0]};
        const auto [minX, minY, boxWidth, boxHeight] =
            numbers<4>(attributes, "viewBox", {0, 0, sprite.width, sprite.height});
        // A missing width or height reads as 0 and is refused here, which makes both mandatory.
        // The check also has to precede the divisions by the box's size below.
        if (std::min({sprite.width, sprite.height, sprite.scale, boxWidth, boxHeight}) <= 0) {
            throw std::invalid_argument("width, height, data-scale and the viewBox's size must be above zero");
        }
        const auto [left, top, right, bottom] = sprite.border;
        if (std::ranges::min(sprite.border) < 0 || left + right > sprite.width || top + bottom > sprite.height) {
            throw std::invalid_argument("data-border does not fit into the sprite");
        }
        // A viewBox of another shape than the sprite is centred in it.
        const double zoom = std::min(sprite.width / boxWidth, sprite.height / boxHeight);
        // The pivot is where the viewBox's own point (0, 0) lands in the sprite. For 64 by 64
        // units and a viewBox of "-16 -32 32 32", zoom is 2 and the pivot is 32 - 0 * 2 = 32
        // across and 32 - (-16) * 2 = 64 down, the middle of the bottom edge. Without a viewBox it
        // is the top left corner.
        sprite.pivotX = sprite.width / 2 - (minX + boxWidth / 2) * zoom;
        sprite.pivotY = sprite.height / 2 - (minY + boxHeight / 2) * zoom;
        return sprite;
    }

    template <std::size_t count>
    static std::array<double, count> numbers(const Attributes& attributes, const std::string& name,
                                             std::array<double, count> values = {}) {
        // A missing attribute yields the defaults, but one that is present must hold exactly count
        // numbers parted by white space: "12px" fails on the p, and "0,0,32,32" on the first
        // comma.
        const auto found = attributes.find(name);
        if (found == attributes.end()) return values;
        std::istringstream words(found->second);
        for (double& value : values) words >> value;
        if (char rest = 0; !words || words >> rest) {
            throw std::invalid_argument(
                fmt::format("{}=\"{}\" should be {} plain number(s)", name, found->second, count));
        }
        return values;
    }

    void noteNames(std::string_view attribute, const std::string& value) {
        if (attribute == "id") {
            if (!ids_.insert(value).second) throw std::invalid_argument(fmt::format("id \"{}\" stands twice", value));
        } else if (attribute == "class") {
            std::istringstream words(value);
            // try_emplace keeps the first place where a name is used, and that is the one an error
            // reports.
            for (std::string word; words >> word;) classes_.try_emplace(word, location());
        } else if (attribute.ends_with("href") && value.starts_with('#')) {
            references_.try_emplace(value.substr(1), location());
        } else if (value.starts_with("url(#")) {
            // In "url(#glow)" the bracket is at 9, so the name is the 9 - 5 = 4 characters from
            // position 5.
            references_.try_emplace(value.substr(5, value.find(')') - 5), location());
        }
    }

    // Runs after the parse, outside of GLib's frames, so it may throw directly; its messages carry
    // the places noted earlier.
    void checkMentions() const {
        for (const auto& [id, where] : references_) {
            if (!ids_.contains(id)) throw std::runtime_error(fmt::format("{}: nothing has the id \"{}\"", where, id));
        }
        for (const auto& [name, where] : classes_) {
            if (!definesClass(css_, name))
                throw std::runtime_error(fmt::format("{}: unknown class \"{}\"", where, name));
        }
    }

    std::string location() const {
        int line = 0;
        g_markup_parse_context_get_position(context_.get(), &line, nullptr);
        return fmt::format("{}:{}", file_.string(), line);
    }

    static constexpr GMarkupParser kCallbacks{.start_element = onOpen, .end_element = onClose, .text = onText};

    std::filesystem::path file_;
    std::string css_;
    // The flag sends CDATA sections to onText, so that style sheets wrapped in them are read as
    // well.
    Owned<GMarkupParseContext, g_markup_parse_context_free> context_{
        g_markup_parse_context_new(&kCallbacks, G_MARKUP_TREAT_CDATA_AS_TEXT, this, nullptr)};
    Source source_;
    // The number of elements now open.
    int depth_ = 0;
    bool inSprite_ = false;
    // Used by sprites without a data-scale of their own; the root's data-scale replaces it.
    double defaultScale_ = Sprite{}.scale;
    std::set<std::string> ids_;
    // Names with the place of their first use; they may be defined further down.
    std::map<std::string, std::string> references_;
    std::map<std::string, std::string> classes_;
};

}  // namespace

Source parseSource(std::string_view text, const std::filesystem::path& file, std::string_view palette) {
    return Parser(file, palette).parse(withIncludes(text, file.parent_path()));
}

}  // namespace bake
