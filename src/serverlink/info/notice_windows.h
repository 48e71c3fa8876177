#pragma once

#include <functional>
#include <string>

/// The windows in which the update prompt and the new-app notice appear. All texts are already in the player's
/// language.
class NoticeWindows {
public:
    struct Button {
        std::string label;
        std::function<void()> action;
    };

    /// The title's pop-up shows both of its notices at this height, with its explanation panel and no close button.
    static constexpr float kTitlePopHeight = 400;

    virtual ~NoticeWindows() = default;

    /// False once the title is gone. The next two are called only while it is true.
    [[nodiscard]] virtual bool hasTitlePopWindow() const = 0;
    /// One button. Neither it nor the back key dismisses the pop-up.
    virtual void showTitleDemand(const std::string& text, Button button) = 0;
    /// Two buttons. The second, which the back key presses, closes the pop-up.
    virtual void showTitleOffer(const std::string& text, Button accept, const std::string& closeLabel) = 0;

    /// A message window without a title, whose one button the back key presses. Nothing while their manager is absent.
    virtual void showMessage(const std::string& text, Button button) = 0;
    virtual void CloseBotMainListWindow() = 0;
};
