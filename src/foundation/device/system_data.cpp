/*
 * Words the device's figures for requests and reports, with a fixed answer where the device gives
 * none: "android" for an empty name, -1 for unknown free storage.
 */
#include "foundation/device/system_data.h"

#include <fmt/format.h>

#include "platform/host/device.h"

using platform::Device;

std::string SystemData::GetOSStr() {
    return fmt::to_string(GetOSInt());
}

std::string SystemData::GetOSInfo() {
    return fmt::format("Android:{}", GetAndroidAPI());
}

int SystemData::GetAndroidAPI() {
    return Device::kSdkLevel;
}

std::string SystemData::GetDeviceName() {
    const std::string name = Device::name();
    return name.empty() ? "android" : name;
}

float SystemData::GetAkiryouryouMB() {
    return Device::freeStorageMegabytes().value_or(kUnknown);
}
