#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Named texts in the order in which they were first set: a form to send, or the pairs of a reply.
class Fields {
public:
    using Field = std::pair<std::string, std::string>;

    Fields() = default;
    Fields(std::initializer_list<Field> fields) : fields_(fields) {}

    /// Reads an urlencoded form.
    [[nodiscard]] static Fields decode(std::string_view body);
    [[nodiscard]] std::string encode() const;

    /// Reads "a=1&b=2" as it stands, without unescaping. A piece without "=" is skipped; the last of a name wins.
    [[nodiscard]] static Fields split(std::string_view text);
    [[nodiscard]] std::string join() const;

    void set(std::string_view name, std::string_view value);
    /// Whole numbers below 10^15 are written as plain digits.
    void set(std::string_view name, double value);
    void clear() { fields_.clear(); }

    [[nodiscard]] bool contains(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> text(std::string_view name) const;
    /// None when the field is missing or is not a finite number.
    [[nodiscard]] std::optional<double> number(std::string_view name) const;
    /// None when the field is missing or is not a 32-bit integer.
    [[nodiscard]] std::optional<int> integer(std::string_view name) const;

    [[nodiscard]] bool empty() const { return fields_.empty(); }
    [[nodiscard]] std::size_t size() const { return fields_.size(); }
    [[nodiscard]] auto begin() const { return fields_.begin(); }
    [[nodiscard]] auto end() const { return fields_.end(); }

    [[nodiscard]] bool operator==(const Fields&) const = default;

private:
    std::vector<Field> fields_;
};

}  // namespace platform
