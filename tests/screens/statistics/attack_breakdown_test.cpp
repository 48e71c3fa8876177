/*
 * Checks the attack breakdown's text as items are gained, from owning nothing to owning five.
 */
#include "screens/statistics/attack_breakdown.h"

#include <gmock/gmock.h>

#include "support/progression_rig.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

TEST(AttackBreakdown, AddsTheBaseItemsMultipliesTheRestAndHidesWhatIsNotOwned) {
    ProgressionRig rig;
    rig.speak(L::kEnglish);
    rig.start();
    EXPECT_THAT(attackBreakdown(rig.items), HasSubstr("  ( 0% )\n  = 0%\n"));

    rig.own(ItemId::Attack, 50);
    rig.own(ItemId::FireSword, 10);
    rig.own(ItemId::CrystalAttack, 80);
    rig.own(ItemId::VeteranAttack, 100);
    rig.items.setCrystalValue(500);
    const std::string text = attackBreakdown(rig.items);
    // Percentages add to a factor of one: (1 + 0.5 + 0.5) x 1.5 = 3, shown as 200%. A further x 2
    // makes 6, or 500%.
    EXPECT_THAT(text, HasSubstr("  ( 50% + 50% ) x 50%\n  = 200%\n"));
    EXPECT_THAT(text, HasSubstr("  ( 50% + 50% ) x 50% x 100%\n = 500%\n"));
    EXPECT_THAT(text, EndsWith("</b>\n ?  ?  ?  ?  ?\n"));

    rig.own(ItemId::EliteAttack, 300);
    // With 300% more, 6 x 4 = 24, or 2300%.
    EXPECT_THAT(attackBreakdown(rig.items), EndsWith(" x 100% x 300%\n = 2300%\n"));
}

}  // namespace
