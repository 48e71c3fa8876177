// A save whose checksum holds but whose values are anything at all, as a player with an editor leaves it. The input
// is the tags of a record file; it is written as each of the records, which are loaded and then played on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "foundation/numbers/big_double_vkr.h"
#include "platform/storage/envelope.h"
#include "platform/storage/save_store.h"
#include "platform/storage/tag_encoding.h"
#include "play/floors/drop_table.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/item_id.h"
#include "save/records/data_v_iro13.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/records/data_v_iro_iranai.h"
#include "save/vault/vault_var_iro.h"
#include "support/temp_store.h"

namespace {

using Slots = DataVIro81Wrapper;

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

/// What was loaded is already in range: a second repair changes nothing.
template <class Record, class... Fields>
void staysAsLoaded(Record& record, Fields Record::*... fields) {
    const auto loaded = std::make_tuple(record.*fields...);
    record.bringIntoRange();
    require(loaded == std::make_tuple(record.*fields...), "a second repair changes nothing");
}

void loadAll() {
    DataVIro7& run = DataVIro7::inst();
    run.load();
    staysAsLoaded(run, &DataVIro7::keO12, &DataVIro7::heroSkillLV, &DataVIro7::lvMy, &DataVIro7::m5ob);
    DataVIro13& settings = DataVIro13::inst();
    settings.load();
    staysAsLoaded(settings, &DataVIro13::startTime, &DataVIro13::enemyDropItemInfo, &DataVIro13::nidA);
    DataVIro73& items = DataVIro73::inst();
    items.load();
    staysAsLoaded(items, &DataVIro73::itemID, &DataVIro73::itemLV, &DataVIro73::notGetItemData, &DataVIro73::activeData,
                  &DataVIro73::boxGoldLV2Stack);
    DataVIro81& counters = DataVIro81::inst();
    counters.load();
    staysAsLoaded(counters, &DataVIro81::gei, &DataVIro81::pto15, &DataVIro81::bfo25, &DataVIro81::activeData);
    DataVIroIranai& collection = DataVIroIranai::Inst();
    collection.load();
    staysAsLoaded(collection, &DataVIroIranai::tempBoxGoldLV2Hozon, &DataVIroIranai::ServerPlaDataPlaUPDUnixTime);
}

/// As the start-up step leaves them, with every slot there.
void padCounters() {
    DataVIro81& counters = DataVIro81::inst();
    counters.pto15.resize(std::max<std::size_t>(counters.pto15.size(), Pto15Slot::kCount), kSlotNotSet);
    counters.gei.resize(std::max<std::size_t>(counters.gei.size(), GeiSlot::kCount), kSlotNotSet);
    counters.bfo25.resize(std::max<std::size_t>(counters.bfo25.size(), Bfo25Slot::kCount), kSlotNotSet);
}

/// What the start and the first minutes of play do with the loaded values. The sanitizers make an overflow on the way
/// a crash.
void playOn() {
    padCounters();
    ItemFuncExtends::check();
    ItemFuncExtends::itemLVUP(ItemId::FireSword);
    require(ItemFuncExtends::getItemLvSum() >= 0, "the item levels add up");
    require(!ItemFuncExtends::getItemStr().empty() || ItemFuncExtends::getItemLvSum() == 0, "the items are listed");
    // The start-up step makes the best floor at least the first.
    if (ItemFuncExtends::setFloor_NotGetItem(std::max(Slots::bestFloor(), 1)))
        require(ItemFuncExtends::getNotGetItemTimes() > 0, "the chest waits");
    while (ItemFuncExtends::getFloor_And_Set0_NotGetItem() >= 0) continue;

    const auto table = drawDropTable({.resets = Slots::resetTimes(),
                                      .attackItemLevel = ItemFuncExtends::getItemLV(ItemId::Attack),
                                      .bestDropFloor = static_cast<int>(Slots::getGEI(GeiSlot::kBestItemFloorEver))});
    require(table.size() == DataVIro13::kFloors, "the drop table covers the tower");

    DataVIro7& run = DataVIro7::inst();
    run.coinRuikeiSumExp.plu(run.coinRuikeiExp).plu(run.coinExp);
    run.coinExp.kakeru(run.coinRuikeiSumExp);
    require(!std::isnan(run.coinExp.getDouble_MaxValueIfInfinty()), "the coins stay a number");
    Slots::setCrystalBfo25(Slots::crystalBfo25() + 1);
    Slots::setBestFloor(Slots::bestFloorOrBestFloorSum() + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static TempStore store;
    static const platform::Envelope plain("");
    Slots::dataLoad_dataRefactoringOK = true;

    const auto tags = platform::decodeTags(bytes);
    if (!tags) return 0;
    for (const int record : {DataVIro7::fileNum, DataVIro13::fileNum, DataVIro73::fileNum, DataVIro81::fileNum}) {
        // Sealed without a password, so that only the values are hostile.
        store.setBytes(VaultVarIro::recordName(record), plain.seal(platform::encodeTags(*tags)));
    }
    std::filesystem::create_directories(store->folder() / DataVIroIranai::AddFileName);
    store.setBytes(DataVIroIranai::Inst().FileName, plain.seal(platform::encodeTags(*tags)));
    loadAll();
    playOn();
    return 0;
}
