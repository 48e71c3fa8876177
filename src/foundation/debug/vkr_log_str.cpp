/*
 * Builds report texts from integer lists and writes the memory and stopwatch lines of a debug
 * build. A stopwatch is an entry in `stopwatchDict` under its title: `TimeLogStart` puts it there,
 * and `TimeLogEnd` needs it and takes it out, so the two must be called in pairs with the same
 * title.
 */
#include "foundation/debug/vkr_log_str.h"

#include <malloc.h>
#include <algorithm>
#include <map>

#include "foundation/debug/debug_log.h"
#include "platform/log.h"
#include "platform/time/clock.h"

using platform::Clock;
using platform::Log;

namespace {

/// The real time at which each running stopwatch was started.
std::map<std::string, double> stopwatchDict;

std::string repeated(std::string_view mark, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += mark;
    return text;
}

std::string usageText(std::size_t usedBytes, std::size_t heldBytes) {
    constexpr double kMegabyte = 1 << 20;
    // 1572864 bytes used of 2097152 held gives "1.50/2.00 mb(75.0%)". With nothing held the share
    // is 0, which avoids a division by zero.
    return fmt::format("{:.2f}/{:.2f} mb({:.1f}%)", usedBytes / kMegabyte, heldBytes / kMegabyte,
                       heldBytes > 0 ? 100.0 * usedBytes / heldBytes : 0.0);
}

}  // namespace

// Only the zeros at the end go: 3,0,5,0,0 becomes "[3,0,5]", and a list of nothing but zeros "[]".
std::string VKRLogStr::strArrayCh2(std::span<const int> values) {
    while (!values.empty() && values.back() == 0) values = values.first(values.size() - 1);
    return strArray(values);
}

int VKRLogStr::times(std::span<const int> values) {
    return static_cast<int>(std::ranges::count_if(values, [](int value) { return value > 0; }));
}

int VKRLogStr::sum(std::span<const int> values, std::size_t first) {
    int total = 0;
    // A `first` beyond the end leaves nothing to add, so the sum is 0.
    for (const int value : values | std::views::drop(first)) {
        if (value != -1) total += value;
    }
    return total;
}

std::string VKRLogStr::GetMemoryText() {
    // The total adds the large blocks that the allocator maps outside its heap.
    const auto memory = mallinfo2();
    return fmt::format("heap:{}  total:{}", usageText(memory.uordblks, memory.arena),
                       usageText(memory.uordblks + memory.hblkhd, memory.arena + memory.hblkhd));
}

void VKRLogStr::Memori() {
    if (DebugLog::kCompiledIn) Log::line("メモリ:" + GetMemoryText());
}

void VKRLogStr::TimeLogStart(const std::string& title, int sankaku, std::string_view suffix) {
    if (!DebugLog::kCompiledIn) return;
    Log::line(fmt::format("{0}{1} START{0}{2}", repeated("▼", sankaku), title, suffix));
    // Taken after the line is written, so that writing it is not timed. Starting a running title
    // again restarts its time.
    stopwatchDict[title] = Clock::realTime();
}

void VKRLogStr::TimeLogEnd(const std::string& title, int sankaku) {
    if (!DebugLog::kCompiledIn) return;
    const auto elapsed = static_cast<float>(Clock::realTime() - stopwatchDict.at(title));
    stopwatchDict.erase(title);
    Log::line(fmt::format("{0}{1} END   {0} [処理時間:{2}]", repeated("▲", sankaku), title, textOf(elapsed)));
}
