#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "serverlink/info/notice_windows.h"

class TitlePopWindow;

/// Shows the update prompt and the new-app notice in the title's pop-up and in message windows. It outlives the title.
class ServerNoticeWindows : public platform::Component, public NoticeWindows {
public:
    // Set by the scene.
    platform::Handle<TitlePopWindow> titlePopWindow;

    [[nodiscard]] bool hasTitlePopWindow() const override { return static_cast<bool>(titlePopWindow); }
    void showTitleDemand(const std::string& text, Button button) override;
    void showTitleOffer(const std::string& text, Button accept, const std::string& closeLabel) override;
    void showMessage(const std::string& text, Button button) override;
    void CloseBotMainListWindow() override;

private:
    TitlePopWindow& openOnTitle(const std::string& text);
};
