/*
 * Turns a Backup into text that can travel in a URL, and back. write lists the fields as entries
 * of key and value, and encode deflates that text, wraps it in Base64 and escapes it; kaitou
 * undoes these steps in reverse order, and read looks each field up by its key with getH. Keys
 * must therefore be spelled alike in write and read, while their order matters only for dataL,
 * which goes last. A value that does not parse throws Unreadable out of read before a Backup
 * exists, so hukugen has applied nothing by then.
 */
#include "online/backup/data_str_save_load.h"

#include <fmt/format.h>

#include "foundation/text/text_of.h"
#include "foundation/text/vkr_str.h"
#include "platform/codec/base64.h"
#include "platform/codec/deflate.h"
#include "platform/net/url.h"
#include "platform/text/format.h"
#include "platform/text/utf8.h"

namespace {

constexpr int kCompressionLevel = 8;
/// A backup is some two thousand characters.
constexpr std::size_t kLongestText = 256 << 10;
constexpr std::size_t kNidSlots = 4;

template <class Value>
Value required(std::optional<Value> value, std::string_view what) {
    if (!value) throw DataStrSaveLoad::Unreadable(fmt::format("the backup's {} cannot be read", what));
    return *std::move(value);
}

template <class Number>
std::vector<Number> parseList(std::string_view list, std::string_view key,
                              std::optional<Number> parse(std::string_view)) {
    std::vector<Number> numbers;
    for (const std::string_view piece : VKRStr::split(list, ',')) numbers.push_back(required(parse(piece), key));
    return numbers;
}

/// Empty when `end` never comes, as in a text that was cut short.
std::string_view upTo(std::string_view text, std::string_view end) {
    const std::size_t length = text.find(end);
    // Handing back the part that is there would turn a 1234 cut after two digits into a plausible
    // 12.
    return length == std::string_view::npos ? std::string_view() : text.substr(0, length);
}

}  // namespace

std::string DataStrSaveLoad::kaitou(std::string_view encoded) {
    const std::string deflated = required(platform::fromBase64(platform::unescapeUrl(encoded)), "encoding");
    return required(platform::decompress(deflated, kLongestText), "compression");
}

std::string DataStrSaveLoad::encode(std::string_view text) {
    // Deflate yields arbitrary bytes, Base64 makes plain characters of them, and the escape covers
    // the +, / and = that have a meaning in a URL.
    return platform::escapeUrl(platform::toBase64(platform::compress(text, kCompressionLevel)));
}

std::string DataStrSaveLoad::write(const Backup& backup) {
    // getH searches for a comma, the key and a colon, so the first entry needs a comma before it;
    // later ones use the comma that ends the entry before.
    std::string text = ",";
    setDoubleA(text, "startTime", backup.startTime);
    setStr(text, "varStr", backup.versionStr);
    setStr(text, "UUID", backup.UUID);
    setStr(text, "BackendID", backup.BackendID);
    setDoubleA(text, "pto", backup.pto15);
    setIntA(text, "bfo", backup.bfo25);
    setDoubleA(text, "gei", backup.gei);
    setDoubleA(text, "sin50", backup.sin50);
    setDoubleA(text, "coin", backup.coinExp.getSaveArray());
    setDoubleA(text, "coin1", backup.coinRuikeiExp.getSaveArray());
    setDoubleA(text, "coin2", backup.coinRuikeiSumExp.getSaveArray());
    setIntA(text, "itemID", backup.itemID);
    setIntA(text, "itemLV", backup.itemLV);
    setStr(text, "BackUpTime", backup.backUpTime);
    setDoubleA(text, "nidA", backup.nidA);
    // Its value is of no use to a reader. That it is there shows that the text is whole.
    setInt(text, "dataL", fmt::formatted_size("dataL:{},", platform::utf8::length(text)));
    return text;
}

Backup DataStrSaveLoad::read(std::string_view text) {
    const auto bigNumber = [text](std::string_view key) {
        // An absent amount gives an empty list here and fails the size check, whereas an absent
        // startTime or gei is read as an empty list.
        const std::vector<double> triple = getDoubleA(text, key);
        if (triple.size() != BigDoubleVKR::SaveArray{}.size())
            throw Unreadable(fmt::format("the backup's {} is no triple", key));
        return required(BigDoubleVKR::fromSaveArray(triple), key);
    };
    // Called for its throw alone. dataL is written last, so in a text cut before its closing comma
    // getH finds no complete value, and getInt has only an empty text to parse.
    static_cast<void>(getInt(text, "dataL"));
    return {
        .startTime = getDoubleA(text, "startTime"),
        .versionStr = getStr(text, "varStr"),
        .UUID = getStr(text, "UUID"),
        .BackendID = getStr(text, "BackendID"),
        .pto15 = getDoubleA(text, "pto"),
        .bfo25 = getIntA(text, "bfo"),
        .gei = getDoubleA(text, "gei"),
        .sin50 = getDoubleA(text, "sin50"),
        .coinExp = bigNumber("coin"),
        .coinRuikeiExp = bigNumber("coin1"),
        .coinRuikeiSumExp = bigNumber("coin2"),
        .itemID = getIntA(text, "itemID"),
        .itemLV = getIntA(text, "itemLV"),
        .backUpTime = getStr(text, "BackUpTime"),
        .nidA = getDoubleA(text, "nidA", kNidSlots),
    };
}

std::string_view DataStrSaveLoad::getH(std::string_view text, std::string_view key) {
    // The colon keeps a key from matching a longer one: a search for coin passes over coin1.
    const std::string head = fmt::format(",{}:", key);
    const std::size_t start = text.find(head);
    if (start == std::string_view::npos) return {};

    const std::string_view rest = text.substr(start + head.size());
    // The end mark includes the bracket because a list has commas of its own: from
    // ,itemID:[3,7],itemLV: the value is 3,7, where a bare comma would stop at 3.
    if (rest.starts_with('[')) return upTo(rest.substr(1), "],");
    if (rest.starts_with('\'')) return upTo(rest.substr(1), "',");
    return upTo(rest, ",");
}

std::string DataStrSaveLoad::getStr(std::string_view text, std::string_view key) {
    return std::string(getH(text, key));
}

int DataStrSaveLoad::getInt(std::string_view text, std::string_view key) {
    return required(platform::parseInt(getH(text, key)), key);
}

std::vector<int> DataStrSaveLoad::getIntA(std::string_view text, std::string_view key) {
    return parseList(getH(text, key), key, platform::parseInt);
}

std::vector<double> DataStrSaveLoad::getDoubleA(std::string_view text, std::string_view key, std::size_t len) {
    const std::string_view list = getH(text, key);
    // read passes a len for nidA only, so its absence gives four zeros; a list that is present
    // keeps its own length, whatever len says.
    return list.empty() ? std::vector<double>(len) : parseList(list, key, platform::parseDouble);
}

void DataStrSaveLoad::setDoubleA(std::string& text, std::string_view key, std::span<const double> values) {
    text += fmt::format("{}:[{}],", key, commaSeparated(values));
}

void DataStrSaveLoad::setIntA(std::string& text, std::string_view key, std::span<const int> values) {
    text += fmt::format("{}:[{}],", key, commaSeparated(values));
}

void DataStrSaveLoad::setStr(std::string& text, std::string_view key, std::string_view value) {
    text += fmt::format("{}:'{}',", key, value);
}

void DataStrSaveLoad::setInt(std::string& text, std::string_view key, std::size_t value) {
    text += fmt::format("{}:{},", key, value);
}
