/*
 * Builds the two text columns of the statistics window, one with names and one with values. They
 * are matched only by position: both lists have 13 lines, with empty strings in the values beside
 * the headings and the gap. A row added, moved or removed in one must be changed likewise in the
 * other.
 */
#include <fmt/format.h>
#include <initializer_list>

#include "foundation/text/l.h"
#include "foundation/util/vkr_time.h"
#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/item_id.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81_wrapper.h"

namespace {

using Saved = DataVIro81Wrapper;

std::string column(std::initializer_list<std::string> lines) {
    return fmt::format("{}\n", fmt::join(lines, "\n"));
}

std::string indented(std::string_view key) {
    return "　" + L::g(key);
}

/// What all items together add to the attack, in percent.
float attackBonus(KakeraParameMane& items) {
    const float crystals = items.getPara48_49_50_tubo(ItemId::CrystalAttack);
    const float weapons = items.getPara(ItemId::Attack) + items.getPara(ItemId::AttackTier2) +
                          items.getPara(ItemId::AttackTier3) + items.getPara2(ItemId::FireSword);
    // The weapon bonuses are added together first, and the crystal bonus then multiplies them: 20
    // percent from crystals and 50 from weapons give 1.2 * 1.5 * 100 - 100, or 80 percent. With no
    // bonuses the result is 0.
    return (1 + 0.01f * crystals) * (1 + 0.01f * weapons) * 100 - 100;
}

}  // namespace

std::string MainParameMana::getInfoTitle() const {
    return column({
        L::g("現在"),
        indented("コイン"),
        indented("プレイ時間"),
        indented("最上階"),
        "　+" + L::g("攻撃力"),
        "",
        L::g("累積"),
        indented("コイン"),
        indented("プレイ時間"),
        indented("勇者召喚数"),
        indented("最上階"),
        indented("獲得アイテム"),
        indented("別世界"),
    });
}

std::string MainParameMana::getInfoData() const {
    return column({
        "",
        L::Tani(DataVIro7::inst().coinExp),
        VKRTime::timeStringFromSec(static_cast<int>(Saved::playTime())),
        textOf(Saved::bestFloor()),
        L::Tani(attackBonus(*mainC->kakeraParaMana)) + "%",
        "",
        "",
        L::Tani(coinsEverEarned()),
        VKRTime::timeStringFromSec(getPlayTime()),
        L::Tani(Saved::heroMakeSum()),
        textOf(Saved::bestFloorOrBestFloorSum()),
        textOf(ItemFuncExtends::getItemIDTypeSum()),
        textOf(Saved::resetTimes()),
    });
}
