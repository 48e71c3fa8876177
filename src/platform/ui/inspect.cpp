#include "platform/ui/inspect.h"

#include <map>

#include "platform/host/device.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/walk.h"

namespace platform {

std::vector<UiItem> inspectUi() {
    const Affine toPixels = screenToPixels(Device::kSize);
    std::vector<UiItem> items;
    std::map<const Node*, std::size_t> buttons;  // Where in `items` each one is.

    for (const ShownGraphic& shown : shownGraphics()) {
        const Node& node = shown.graphic->node();
        const Rect area = shown.toScreen.bounds(shown.graphic->area()).intersection(shown.clip);
        if (area.empty()) continue;
        const Button* button = node.getInParents<Button>();
        UiItem item{.name = node.name(),
                    .rect = toPixels.bounds(area),
                    .disabled = button && !(button->enabled() && button->interactable())};

        if (node.get<PressHandler>() && buttons.emplace(&node, items.size()).second) {
            items.emplace_back(item).button = true;
        }
        const auto* label = dynamic_cast<const Label*>(shown.graphic);
        if (!label || label->text().empty() || shown.alpha <= 0) continue;
        item.text = label->plainText();
        item.overflow = label->overflows();
        item.missing = label->isIncomplete();

        const Node* owner = &node;
        while (owner && !buttons.contains(owner)) owner = owner->parent();
        if (owner && items[buttons[owner]].text.empty()) items[buttons[owner]].text = item.text;
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace platform
