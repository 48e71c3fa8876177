#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/service.h"
#include "platform/services/share_sheet.h"
#include "standins/ad_networks/sample_ad_networks.h"

namespace platform {
class Canvas;
}

namespace standins {

/// Shares as far as one machine can: it saves the picture in a folder, copies the text, and says so on screen.
class SampleShareSheet final : public platform::ShareSheet, private platform::Service {
public:
    SampleShareSheet(std::filesystem::path folder, Texts texts);
    ~SampleShareSheet() override;

    void takeScreenshot(std::function<void(std::optional<platform::Picture>)> onTaken) override;
    void share(const std::string& text, const std::string& url, const std::optional<platform::Picture>& image,
               std::function<void()> onShared, std::function<void(const Error&)> onError) override;

private:
    void update() override;
    void say(const std::string& text);

    std::filesystem::path folder_;
    Texts texts_;
    std::vector<std::function<void()>> pending_;
    platform::Handle<platform::Canvas> notice_;
    double noticeUntil_ = 0;
};

}  // namespace standins
