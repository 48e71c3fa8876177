/*
 * Lists the boosted items of the run in a panel and sells a new draw of them for crystals.
 * OpenCheck shows the names at once, while reroll leaves only the heading in fastStr and puts the
 * new names in plusAnimeStr. From there onFrame types them out, and joins the two strings when it
 * is done. An empty plusAnimeStr therefore means that nothing is being typed.
 */
#include "screens/boosts/item_kobetu_effect_setumei_on_down_item_list_window.h"

#include <fmt/format.h>

#include <utility>

#include "foundation/text/l.h"
#include "foundation/util/transform_extension.h"
#include "platform/text/label.h"
#include "platform/text/utf8.h"
#include "play/economy/main_parame_mana.h"
#include "progression/items/kakera_parame_mane.h"
#include "screens/messages/overload_window_mana.h"
#include "screens/widgets/button_w.h"
#include "screens/widgets/inline_icon.h"

namespace {

using Boosts = ItemGaibuPowerUPMana;

constexpr float kSecondsPerCharacter = 0.03f;

Boosts& boosts() {
    return KakeraParameMane::GetItemGaibuPowerUPMana();
}

std::string heading() {
    // The size tag is left open, so the names appended after it shrink as well.
    return L::gRtx("強化中のアイテム") + "<size=90%>\n";
}

std::string GetGaibuItemNameStr() {
    std::string names;
    for (int i = 0; i < boosts().GetCurrentItemTimes(); ++i) names += "    " + boosts().GetCurrentItemStr(i) + "\n";
    return names;
}

std::string inRed(std::string_view text) {
    return fmt::format("<color=#FF2D54>{}</color>", text);
}

/// The terms of a re-roll, in red where they are not met.
std::string terms() {
    std::string text = "<size=80%>" + L::fill(L::gRtx("n回まで変更可能"), Boosts::OKChangeTimes);
    if (!boosts().IsChangeOK_Times()) text = inRed(text);
    // Unlike the limit on changes, the floor is mentioned only when it is not met.
    if (!boosts().IsChangeOK_Floor())
        text += "\n" + inRed(L::fill(L::gRtx("前回の記録がn階以上必要"), Boosts::OKFloor));
    return text;
}

}  // namespace

void ItemKobetuEffectSetumeiOnDownItemListWindow::OpenCheck() {
    if (!boosts().IsItemON()) return;
    node().setActive(true);
    // Stops typing left over from a re-roll; onFrame would otherwise go on appending the old
    // names.
    plusAnimeStr.clear();
    fastStr = heading() + GetGaibuItemNameStr();
    TransformExtension::SetH(node().rect(), boosts().item58GaibuPowerUPTimes < 2 ? 86 : 114);
    setumeiRtx->setText(fastStr);
}

void ItemKobetuEffectSetumeiOnDownItemListWindow::Close() {
    node().setActive(false);
}

void ItemKobetuEffectSetumeiOnDownItemListWindow::BUTTON_Option() {
    const std::string text =
        fmt::format("<size=35%>\n</size>{}{}<size=45%>\n\n<size=82%>{}<size=55%>\n\n</size>{}", heading(),
                    GetGaibuItemNameStr(), L::gRtx("強化中のアイテムを変更することができます"), terms());
    CommonPopWindow& window = OverloadWindowMana::inst->ComMesageButton1(
        KakeraParameMane::published()->GetDataFromIID(ItemId::RunBoosts).GetName(), text,
        fmt::format("{}x{}", InlineIcon::kCrystal, Boosts::OKCrystal), [this] { reroll(); });
    window.button1->setInteractable(canReroll());
    window.SetWH(540, 440);
    window.offerClose();
}

bool ItemKobetuEffectSetumeiOnDownItemListWindow::canReroll() const {
    return boosts().IsChangeOK() && mainParaMana->isCrUP(Boosts::OKCrystal);
}

void ItemKobetuEffectSetumeiOnDownItemListWindow::reroll() {
    // The button's state dates from when the pop-up was opened, so the terms are checked again
    // before anything changes.
    if (!canReroll()) return;
    boosts().Change();
    fastStr = heading();
    plusAnimeStr = GetGaibuItemNameStr();
    time = 0;
    setumeiRtx->setText(fastStr);
    mainParaMana->addCrP(-Boosts::OKCrystal);
}

void ItemKobetuEffectSetumeiOnDownItemListWindow::onFrame() {
    if (plusAnimeStr.empty()) return;
    time += platform::Clock::frameTime();
    // At 0.03 seconds per character, 0.3 seconds reveal about 10 of them.
    const float typed = time / kSecondsPerCharacter;
    // The exchange empties plusAnimeStr, so this frame draws the full text and later ones return
    // at the top.
    if (typed > static_cast<float>(platform::utf8::length(plusAnimeStr))) fastStr += std::exchange(plusAnimeStr, {});
    setumeiRtx->setText(fastStr + platform::utf8::substring(plusAnimeStr, 0, static_cast<std::size_t>(typed)));
}
