#pragma once

#include <functional>

#include "screens/framework/ext_window.h"

namespace platform {
class Image;
class Label;
struct Sprite;
}  // namespace platform
class ItemParame;

/// Shows the item that has just gained a level, and notes the finds that are worth asking for a review.
class ItemGetWindow : public ExtWindow {
public:
    // Set by the scene.
    platform::Label* titleText = nullptr;
    platform::Label* setumeiText = nullptr;
    platform::Label* nameText = nullptr;
    platform::Image* icoImage = nullptr;

    // The review prompt may follow this window, or the options and the item list. Neither is ever cleared.
    bool isReviewOpen_ItemGetWindowClose = false;
    bool isReviewOpen_OptionCloseOrItemList = false;

    void onTakarabakoWindow(const ItemParame& item, const platform::Sprite* icon, std::function<void()> onClose);

    void Open() override;
    void Close() override;
    void BUTTON_Close() { Close(); }

private:
    void raiseReviewFlags(const ItemParame& item);

    std::function<void()> withCloseFunc;
    bool isInit = false;
};
