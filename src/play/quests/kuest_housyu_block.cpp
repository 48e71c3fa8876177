/*
 * Fills one row of the quest window with a goal's floor and reward, or blanks it when there is no
 * goal to show.
 */
#include "play/quests/kuest_housyu_block.h"

#include <fmt/format.h>

#include "foundation/text/l.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "play/quests/quest_goal.h"

// 5 crystals and 2 chests give two lines of text and both small icons. With crystals alone there
// is one line and the single crystal icon.
void KuestHousyuBlock::show(const QuestGoal& goal) {
    const bool crystals = goal.housyuCrystal > 0;
    const bool chests = goal.housyuRedBoxTimes > 0;

    std::string reward;
    if (crystals) reward += fmt::format("{} x{}", L::g("クリスタル"), goal.housyuCrystal);
    if (crystals && chests) reward += '\n';
    if (chests) {
        const std::string item = L::fill(L::g("[0]階相当のアイテム"), goal.housyuRedBoxFloor);
        reward += fmt::format("{} x{}", item, goal.housyuRedBoxTimes);
    }
    housyu->setText(reward);
    Kai->setText(L::fill(L::g("[0]階"), goal.kuriaLine));

    ico[kSmallCrystal]->setActive(crystals && chests);
    ico[kSmallChest]->setActive(crystals && chests);
    ico[kCrystal]->setActive(crystals && !chests);
    ico[kChest]->setActive(!crystals);
}

// Blanks the texts and hides the icons; mainImage stays as it is.
void KuestHousyuBlock::clear() {
    Kai->setText({});
    housyu->setText({});
    for (platform::Node* icon : ico) icon->setActive(false);
}
