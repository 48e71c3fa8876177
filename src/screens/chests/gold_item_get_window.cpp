/*
 * Runs the pick from a gold chest, from the draw to the payout. setStart gets an offer and shows
 * it; buttonOn awards one slot, marks the chest as spent and closes. How a chest is spent depends
 * on BoxLV: a level-2 chest clears its saved offer, while a level-1 chest moves the stored floor
 * on to the next one.
 */
#include "screens/chests/gold_item_get_window.h"

#include <fmt/format.h>

#include "foundation/text/l.h"
#include "foundation/util/transform_extension.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "play/economy/main_parame_mana.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "play/units/skill_kakera_gra_man.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/records/data_v_iro_iranai.h"
#include "screens/main_windows/window_ui_mana.h"

namespace {

/// Makes room for the count of levels.
constexpr float kLevel2IconShift = -5;

void saveOffer(std::vector<int> offer) {
    DataVIroIranai& record = DataVIroIranai::Inst();
    record.tempBoxGoldLV2Hozon = std::move(offer);
    record.SAVEData();
}

}  // namespace

void GoldItemGetWindow::onStart() {
    titleText->setText(L::g("獲得するアイテムを選択し"));
}

void GoldItemGetWindow::setStart(int floor, int boxLV) {
    // Other levels are ignored, and the window keeps its state.
    if (boxLV != 1 && boxLV != 2) return;
    BoxLV = boxLV;

    const GoldChestDraw draw(*kakeraParaMana);
    offer_ = BoxLV == 1 ? draw.level1(floor) : draw.level2(floor, DataVIroIranai::Inst().tempBoxGoldLV2Hozon);
    // Comes before the save, so an empty offer leaves the record as it was; the window is not
    // shown either.
    if (offer_.isEmpty()) return windowUIMana->goldTakarabakoWindowCancel();
    if (BoxLV == 2) saveOffer(offer_.toSave());

    windowImage->setSprite(BoxLV == 1 ? windowSpriteLV1 : windowSpriteLV2);
    chestImage->setSprite(BoxLV == 1 ? chestSpriteLV1 : chestSpriteLV2);
    for (std::size_t i = 0; i < choices.size(); ++i) show(choices[i], offer_.slots[i]);
    node().setActive(true);
}

void GoldItemGetWindow::show(const Choice& choice, const GoldChestOffer::Slot& slot) const {
    choice.button->node().setActive(!slot.isFree());
    if (slot.isFree()) return;

    const ItemParame item = kakeraParaMana->GetDataFromIID(slot.itemID);
    choice.ico->setSprite(skillKakeraGraMane->item.at(slot.itemID));
    TransformExtension::SetLocalPosX(choice.ico->node(), BoxLV == 1 ? 0 : kLevel2IconShift);
    choice.icoNum->setText(BoxLV == 1 ? "" : fmt::format("x{}", slot.levels));
    choice.name->setText(item.GetName());
    choice.setumei->setText(item.setumei);
}

void GoldItemGetWindow::buttonOn(int num) {
    // A copy, because offer_ is cleared before the levels are paid out. at() throws for a num
    // outside 0 to 2.
    const GoldChestOffer::Slot picked = offer_.slots.at(num);
    if (picked.isFree()) return;
    // A second press then finds a free slot and returns, so one chest pays once.
    offer_ = {};

    windowUIMana->mainC->mainParaMana->getGoldItem(picked.itemID, picked.levels);
    // The levels reach the disk before the chest leaves it.
    DataVIro73::inst().FastSaveIFDelayTime();
    spendChest();

    node().setActive(false);
    windowUIMana->goldTakarabakoWindowClose(BoxLV);
}

void GoldItemGetWindow::spendChest() const {
    // An empty list makes the next level-2 chest draw from scratch, as restore finds no pairs in
    // it.
    if (BoxLV == 2) return saveOffer({});

    const int lastOpened = DataVIro81Wrapper::notUserGetGoldItemBestFloor();
    DataVIro81Wrapper::setNotUserGetGoldItemBestFloor(EnemyFloorManager::getEnemyDropGoldItemNextFloor(lastOpened));
    DataVIro81::inst().SAVE();
}
