#include "play/units/step_clocks.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

constexpr std::size_t kWordBits = 64;

/// The interval of a clock's group: those that no sum of frame times exceeds share one.
float groupInterval(float interval) {
    return interval < StepClocks::kNever ? interval : StepClocks::kNever;
}

}  // namespace

void StepClocks::addSlot() {
    beats.emplace_back();
}

void StepClocks::restart(std::size_t slot) {
    const Beat& beat = beats[slot];
    if (beat.group != kStopped) {
        if (groups[beat.group].cohort == passes) return;  // No pass has added to it yet.
        leave(slot);
    }
    join(slot, groupFor(newestCohort(), beat.interval));
}

void StepClocks::stop(std::size_t slot) {
    if (beats[slot].group != kStopped) leave(slot);
    beats[slot] = {};
}

void StepClocks::stopAll() {
    std::ranges::fill(beats, Beat{});
    for (Cohort& cohort : std::span(cohorts).first(liveCohorts)) {
        for (const GroupIndex group : cohort.groups) {
            std::ranges::fill(groups[group].slots, 0);
            groups[group].members = 0;
            closedGroups.push_back(group);
        }
        cohort.groups.clear();
    }
    liveCohorts = 0;
}

void StepClocks::setInterval(std::size_t slot, float seconds) {
    Beat& beat = beats[slot];
    if (beat.interval == seconds) return;
    if (beat.group == kStopped || groupInterval(seconds) == groups[beat.group].interval) {
        beat.interval = seconds;
        return;
    }
    // The group for the new interval is there before the slot leaves its own, so that its cohort goes on.
    const GroupIndex group = groupFor(cohortOf(groups[beat.group].cohort), seconds);
    leave(slot);
    beat.interval = seconds;
    join(slot, group);
}

std::span<const StepClocks::Due> StepClocks::pass(float frameTime) {
    const std::size_t running = liveCohorts;
    ++passes;
    // The due groups go over to the cohort that starts with the next pass. It comes after those that run now, and
    // opening it moves none of them.
    newestCohort();
    Cohort& next = cohorts[running];
    dueBits.assign((beats.size() + kWordBits - 1) / kWordBits, 0);
    std::size_t dueCount = 0;
    for (std::size_t index = 0; index < running; ++index) {
        Cohort& cohort = cohorts[index];
        cohort.sinceStep += frameTime;
        std::size_t kept = 0;
        for (const GroupIndex group : cohort.groups) {
            Group& waiting = groups[group];
            if (!(cohort.sinceStep > waiting.interval)) {
                cohort.groups[kept++] = group;
                continue;
            }
            for (std::size_t word = 0; word < waiting.slots.size(); ++word) dueBits[word] |= waiting.slots[word];
            dueCount += waiting.members;
            waiting.dueWith = cohort.sinceStep;
            // Two groups with one interval come due together only when their cohorts reach it in the same pass. They
            // become one once their slots have been handed their times.
            const auto same = std::ranges::find(next.groups, waiting.interval,
                                                [this](GroupIndex other) { return groups[other].interval; });
            if (same == next.groups.end()) {
                waiting.cohort = next.first;
                next.groups.push_back(group);
            } else if (waiting.members > groups[*same].members) {
                waiting.cohort = next.first;
                merges.emplace_back(std::exchange(*same, group), group);
            } else {
                merges.emplace_back(group, *same);
            }
        }
        cohort.groups.resize(kept);
    }
    // The cohorts whose last group has come due end here, and so does the next pass's when none has.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < liveCohorts; ++index) {
        if (cohorts[index].groups.empty()) continue;
        if (index != kept) std::swap(cohorts[kept], cohorts[index]);
        ++kept;
    }
    liveCohorts = kept;

    // In the pool's order, which reads the slots' groups in order too.
    if (dueSteps.size() < dueCount) dueSteps.resize(dueCount);
    std::size_t taken = 0;
    for (std::size_t word = 0; word < dueBits.size(); ++word) {
        for (std::uint64_t bits = dueBits[word]; bits != 0; bits &= bits - 1) {
            const std::size_t slot = word * kWordBits + static_cast<std::size_t>(std::countr_zero(bits));
            dueSteps[taken++] = {slot, groups[beats[slot].group].dueWith};
        }
    }
    for (const auto& [group, into] : merges) merge(group, into);
    merges.clear();
    return std::span(dueSteps).first(taken);
}

StepClocks::Cohort& StepClocks::cohortOf(PassIndex first) {
    // Most often the newest: that of a unit that is stepping.
    if (Cohort& newest = cohorts[liveCohorts - 1]; newest.first == first) return newest;
    return *std::ranges::lower_bound(cohorts.begin(), cohorts.begin() + liveCohorts, first, {}, &Cohort::first);
}

StepClocks::Cohort& StepClocks::newestCohort() {
    if (liveCohorts > 0 && cohorts[liveCohorts - 1].first == passes) return cohorts[liveCohorts - 1];
    if (liveCohorts == cohorts.size()) cohorts.emplace_back();
    Cohort& cohort = cohorts[liveCohorts++];
    cohort.first = passes;
    cohort.sinceStep = 0;
    return cohort;
}

StepClocks::GroupIndex StepClocks::groupFor(Cohort& cohort, float interval) {
    const float shared = groupInterval(interval);
    for (const GroupIndex group : cohort.groups) {
        if (groups[group].interval == shared) return group;
    }
    GroupIndex opened = 0;
    if (closedGroups.empty()) {
        opened = static_cast<GroupIndex>(groups.size());
        groups.emplace_back();
    } else {
        opened = closedGroups.back();
        closedGroups.pop_back();
    }
    groups[opened].cohort = cohort.first;
    groups[opened].interval = shared;
    cohort.groups.push_back(opened);
    return opened;
}

void StepClocks::join(std::size_t slot, GroupIndex group) {
    std::vector<std::uint64_t>& slots = groups[group].slots;
    if (slots.size() <= slot / kWordBits) slots.resize(slot / kWordBits + 1);
    slots[slot / kWordBits] |= std::uint64_t{1} << (slot % kWordBits);
    ++groups[group].members;
    beats[slot].group = group;
}

void StepClocks::leave(std::size_t slot) {
    const GroupIndex group = std::exchange(beats[slot].group, kStopped);
    Group& left = groups[group];
    left.slots[slot / kWordBits] &= ~(std::uint64_t{1} << (slot % kWordBits));
    if (--left.members > 0) return;

    closedGroups.push_back(group);
    Cohort& cohort = cohortOf(left.cohort);
    std::erase(cohort.groups, group);
    if (!cohort.groups.empty()) return;
    // Its sum is of no use any more. The cohort goes behind the live ones, which keep their order.
    const auto ended = cohorts.begin() + (&cohort - cohorts.data());
    std::rotate(ended, ended + 1, cohorts.begin() + liveCohorts);
    --liveCohorts;
}

void StepClocks::merge(GroupIndex group, GroupIndex into) {
    std::vector<std::uint64_t>& from = groups[group].slots;
    std::vector<std::uint64_t>& slots = groups[into].slots;
    if (slots.size() < from.size()) slots.resize(from.size());
    for (std::size_t word = 0; word < from.size(); ++word) {
        slots[word] |= from[word];
        for (std::uint64_t bits = std::exchange(from[word], 0); bits != 0; bits &= bits - 1) {
            beats[word * kWordBits + static_cast<std::size_t>(std::countr_zero(bits))].group = into;
        }
    }
    groups[into].members += std::exchange(groups[group].members, 0);
    closedGroups.push_back(group);
}
