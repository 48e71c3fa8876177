/*
 * Keeps two numbers for the crystals, the amount held and the amount shown, and lets the second
 * chase the first. SetCrystalDisplyChange only stores the target; CrystalTextUPD, fed with the
 * time passed, does the moving and writes the text. The bonus lines are read anew when the panel
 * opens, and when the amount is set while it is visible.
 */
#include "screens/lists/shop_crystal_bonus_ui_mana.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/text/l.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "progression/items/kakera_parame_mane.h"

namespace {

constexpr float kStepSeconds = 0.03f;

/// A quarter of the way and one more, but never past the target.
float rolled(float shown, float target) {
    // From 0 towards 100 the steps are 26, then 45.5. The extra 1 makes the number arrive, where a
    // quarter alone would only creep closer.
    const float quarter = shown + (target - shown) * 0.25f;
    return shown < target ? std::min(target, quarter + 1) : std::max(target, quarter - 1);
}

}  // namespace

void ShopCrystalBonusUIMana::onStart() {
    titleText->setText(L::gRtx("クリパワー"));
    crystalBounusSetumeiText->setText(L::gRtx("クリスタルボー特定の装備が"));
}

void ShopCrystalBonusUIMana::Open() {
    node().setActive(true);
    showBonuses();
}

void ShopCrystalBonusUIMana::Close() {
    node().setActive(false);
}

void ShopCrystalBonusUIMana::SetCrystalDisplyChange(int t) {
    targetCrystal = t;
    if (node().activeInTree()) showBonuses();
}

void ShopCrystalBonusUIMana::CrystalTextUPD(float dTime) {
    cryUpdateTime += dTime;
    if (cryUpdateTime <= kStepSeconds) return;
    cryUpdateTime = 0;
    const auto target = static_cast<float>(targetCrystal);
    // The exact comparison works because the last step of rolled returns the target itself.
    if (currentCrystalDispley == target) return;
    currentCrystalDispley = rolled(currentCrystalDispley, target);
    // The cast cuts the fraction off, so 45.5 shows as 45.
    crystalText->setText(fmt::to_string(static_cast<std::int64_t>(currentCrystalDispley)));
}

void ShopCrystalBonusUIMana::showBonuses() const {
    std::vector<std::string> lines{kakeraParameMane->getPara48_hinotybi_str(), kakeraParameMane->getPara50_coin_str(),
                                   kakeraParameMane->getPara49_koorinotybi_str()};
    std::erase(lines, "");
    crystalBounusVauleText->setText(fmt::to_string(fmt::join(lines, "\n")));
    // One of the two labels shows at a time: the bonuses if a line is left, otherwise the
    // explanation.
    crystalBounusVauleText->node().setActive(!lines.empty());
    crystalBounusSetumeiText->node().setActive(lines.empty());
}
