/*
 * Lists the buttons and labels on screen by walking the shown graphics in order. Buttons are
 * entered in a map as they come, and a label then looks upwards for one already entered, to give
 * it its text and take over its covered flag.
 */
#include "platform/ui/inspect.h"

#include <algorithm>
#include <map>

#include "platform/host/device.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer.h"
#include "platform/ui/walk.h"

namespace platform {
namespace {

/// Whether a press at the middle of `area`, in screen pixels, would go to some other node than `button`.
bool isCovered(const Node& button, const Rect& area) {
    const auto handles = [](const auto& component) {
        return component->isRunning() && dynamic_cast<const PressHandler*>(component.get());
    };
    // The router looks for a press target in the same way, so a child without a handler of its own
    // does not cover its button.
    const Node* reached = reachableAt(area.center());
    while (reached && std::ranges::none_of(reached->components(), handles)) reached = reached->parent();
    return reached != &button;
}

}  // namespace

std::vector<UiItem> inspectUi(Inspect what) {
    const Affine toPixels = screenToPixels(Device::kSize);
    std::vector<UiItem> items;
    std::map<const Node*, std::size_t> buttons;  // Where in `items` each one is.

    for (const ShownGraphic& shown : shownGraphics()) {
        const Node& node = shown.graphic->node();
        // The rectangle is cut by the clip first, so the tap is tested at the middle of the part
        // that shows.
        const Rect area = shown.toScreen.bounds(shown.graphic->area()).intersection(shown.clip);
        if (area.empty()) continue;
        const Button* button = node.getInParents<Button>();
        UiItem item{.name = node.name(),
                    .rect = toPixels.bounds(area),
                    .disabled = button && !(button->enabled() && button->interactable())};

        // A node with several graphics is listed once, as emplace() fails the second time.
        // items.size() is the place that the new entry is about to take.
        if (node.get<PressHandler>() && buttons.emplace(&node, items.size()).second) {
            UiItem& entry = items.emplace_back(item);
            entry.button = true;
            entry.covered = isCovered(node, area);
        }
        if (what == Inspect::Buttons) continue;
        const auto* label = dynamic_cast<const Label*>(shown.graphic);
        if (!label || label->text().empty() || shown.alpha <= 0) continue;
        item.text = label->plainText();
        item.overflow = label->overflows();
        item.missing = label->isIncomplete();

        const Node* owner = &node;
        while (owner && !buttons.contains(owner)) owner = owner->parent();
        if (owner) {
            // This reference must not be used after the push_back() below, which may move the
            // items.
            UiItem& ownerItem = items[buttons[owner]];
            if (ownerItem.text.empty()) ownerItem.text = item.text;
            item.covered = ownerItem.covered;
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace platform
