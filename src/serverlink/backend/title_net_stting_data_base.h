#pragma once

#include <fmt/format.h>

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "foundation/debug/vkr_log.h"
#include "foundation/debug/vkr_log_str.h"
#include "foundation/util/json_helper.h"
#include "platform/codec/json.h"
#include "platform/log.h"
#include "platform/net/fields.h"

/// A record that the backend's title data can hold.
template <class T>
concept TitleNetSettingExt = requires(const T record, const platform::Json json) {
    { T::fromJson(json) } -> std::same_as<std::optional<T>>;
    { record.ToString() } -> std::same_as<std::string>;
};

/// Answers the latest value, and while there is none, the first that it ever answered.
template <class T>
class ClassGetNetSetting {
public:
    std::optional<T> GetNetSettings(const std::optional<T>& latest) {
        if (!LocalSettings) LocalSettings = latest;
        return latest ? latest : LocalSettings;
    }

private:
    std::optional<T> LocalSettings;
};

template <class T>
using ClassGetNetSettings = ClassGetNetSetting<std::vector<T>>;

/// One entry of the title data: a JSON object, or with `isArray` a list of them under "Items".
template <TitleNetSettingExt T>
class TitleNetSttingDataBase {
public:
    TitleNetSttingDataBase(std::string key, bool isArray) : key(std::move(key)), isArray(isArray) {}

    /// Title data without this entry changes nothing, and an entry that does not parse clears it.
    void SetData(const platform::Fields& titleData) {
        const auto text = titleData.text(key);
        if (text) SetAndSave(*text);
        const char* outcome = !text ? "ない" : netData || netDatas ? "Success" : "エラー";
        VKRLog::Backend(fmt::format("TitleNetSttingData.SetData {} {} Data.ToString:{}", key, outcome, ToString()));
    }

    [[nodiscard]] std::optional<T> GetNetSttingData() { return read(!isArray, GetSettingClass, netData); }
    [[nodiscard]] std::optional<std::vector<T>> GetNetSttingDatas() {
        return read(isArray, GetSettingClassArray, netDatas);
    }

    [[nodiscard]] std::string ToString() const {
        if (netData) return netData->ToString();
        if (!netDatas) return "Null";
        std::vector<std::string> texts;
        for (const T& record : *netDatas) texts.push_back(record.ToString());
        return VKRLogStr::GetStr(texts);
    }

private:
    void SetAndSave(const std::string& text) {
        if (isArray) {
            netDatas = JsonHelper::FromJson<T>(text);
        } else {
            netData = T::fromJson(platform::Json::parse(text).value_or(platform::Json()));
        }
    }

    template <class Value>
    std::optional<Value> read(bool formFits, ClassGetNetSetting<Value>& accessor, const std::optional<Value>& latest) {
        if (!formFits) platform::Log::error("使用関数の間違い");
        auto value = accessor.GetNetSettings(latest);
        if (!value) VKRLog::SystemOther("{} 一度も取得していない", key);
        return value;
    }

    std::string key;
    bool isArray;
    std::optional<T> netData;
    std::optional<std::vector<T>> netDatas;
    ClassGetNetSetting<T> GetSettingClass;
    ClassGetNetSettings<T> GetSettingClassArray;
};
