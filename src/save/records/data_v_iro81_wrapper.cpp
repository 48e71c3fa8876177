/*
 * Gives access by index to the packed arrays of one shared record. Reads of `gei`, `pto15` and
 * `bfo25` go through `slotOf`, which answers a bad index with `kSlotNotSet`, while every write,
 * and the reads of `sin50`, use `at` and throw instead. The saving forms first change memory and
 * then ask the record for a write, either immediate or delayed.
 */
#include "save/records/data_v_iro81_wrapper.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/log.h"
#include "save/records/data_v_iro81.h"

namespace {

DataVIro81& record() {
    return DataVIro81::inst();
}

template <class T>
T slotOf(const std::vector<T>& array, int slot) {
    // This only logs: the bounds check below decides the result, so an array that is still empty
    // yields `kSlotNotSet` for every slot.
    if (!DataVIro81Wrapper::dataLoad_dataRefactoringOK) platform::Log::line("未初期化");
    if (slot >= 0 && slot < std::ssize(array)) return array[slot];
    platform::Log::error("エラー");
    return kSlotNotSet;
}

}  // namespace

double DataVIro81Wrapper::getGEI(int setnum) {
    if (setnum <= GeiSlot::kSaveCheckId)
        platform::Log::line(fmt::format("エラーgetGEI データチェック用 setnum: {}", setnum));
    return slotOf(record().gei, setnum);
}

void DataVIro81Wrapper::setGEI_NotSave(int set, double num) {
    record().gei.at(set) = num;
}

void DataVIro81Wrapper::setGEI_Save(int set, double num) {
    setGEI_NotSave(set, num);
    record().DelaySAVE(DataVIro81::kSaveDelay);
}

void DataVIro81Wrapper::setGEI_Add_NotSave(int set) {
    record().gei.at(set) += 1;
}

double DataVIro81Wrapper::getPto15(int setnum) {
    if (setnum == Pto15Slot::kMarker)
        platform::Log::line(fmt::format("エラーgetPto15 データチェック用 setnum: {}", setnum));
    return slotOf(record().pto15, setnum);
}

void DataVIro81Wrapper::setPto15notSave(int set, double num) {
    record().pto15.at(set) = num;
}

bool DataVIro81Wrapper::setPto15Save(int set, double num) {
    setPto15notSave(set, num);
    // The new value stays in memory even when this returns false.
    return record().SAVE();
}

double DataVIro81Wrapper::GetSin50(int setnum) {
    return record().sin50.a.at(setnum);
}

void DataVIro81Wrapper::SetSin50_NotSave(int set, double num) {
    record().sin50.a.at(set) = num;
}

bool DataVIro81Wrapper::SetSin50_Save(int set, double num) {
    SetSin50_NotSave(set, num);
    return record().SAVE();
}

int DataVIro81Wrapper::getBfo25(int slot) {
    return slotOf(record().bfo25, slot);
}

void DataVIro81Wrapper::setBfo25(int slot, int value) {
    record().bfo25.at(slot) = value;
}

std::int64_t DataVIro81Wrapper::dougaGetMati() {
    // The record holds the slot to the calendar's range, so the cast is exact.
    const double marker = GetSin50(Sin::VideoStartTime);
    // The later of the two slots wins, so a marker found only in the int slot still counts: 0 here
    // and 1700000000 there gives 1700000000.
    return std::max(static_cast<std::int64_t>(marker), std::int64_t{getBfo25(Bfo25Slot::kVideoStartTime)});
}

void DataVIro81Wrapper::setDougaGetMati(std::int64_t marker) {
    SetSin50_NotSave(Sin::VideoStartTime, static_cast<double>(marker));
    // Without this, `dougaGetMati` would go on returning an older marker from the int slot after a
    // reset to 0.
    setBfo25(Bfo25Slot::kVideoStartTime, 0);
}

int DataVIro81Wrapper::toInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is tested first because `clamp` would let it through, and casting it to int is
    // undefined. 3e9 becomes 2147483647, and -2.7 becomes -2.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}
