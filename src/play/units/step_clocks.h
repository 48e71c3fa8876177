#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

/// The units' clocks, by slot of the pool: the seconds since each unit's last step, and how many it waits between two.
/// Each pass adds a frame's time to every running clock, and a unit is due once its clock exceeds its interval.
///
/// The clocks are not kept one by one. Every clock that started between the same two passes holds the same sum of
/// frame times, to the bit, at every later pass, so those clocks share one sum: a cohort, named by the first pass that
/// adds to it. The slots of a cohort stand in groups by interval, and a group comes due all at once, when the sum
/// exceeds its interval; it then moves on whole, to the cohort that starts with the next pass. A pass so reads a few
/// dozen sums and the words of the groups that come due, and no clock one by one.
class StepClocks {
public:
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    struct Due {
        std::size_t slot;
        float sinceStep;  ///< Seconds, as a clock of its own would have held them.
    };

    /// The pool has grown by one slot, whose clock stands still.
    void addSlot();
    /// The slot's clock starts again from 0. Its first time is that of the next pass.
    void restart(std::size_t slot);
    /// The slot's clock stands still, and its interval is `kNever`, as for a unit in the pool.
    void stop(std::size_t slot);
    void stopAll();
    /// Seconds between two steps. It counts from the clock's last start, so that a clock already past it is due at the
    /// next pass.
    void setInterval(std::size_t slot, float seconds);

    /// Adds `frameTime` to every running clock and returns the slots that are now due, in the pool's order, until the
    /// next pass. Each of their clocks starts again from 0, as the step that they are due for begins.
    std::span<const Due> pass(float frameTime);

private:
    using PassIndex = std::uint64_t;
    using GroupIndex = std::uint32_t;
    static constexpr GroupIndex kStopped = std::numeric_limits<GroupIndex>::max();

    struct Beat {
        GroupIndex group = kStopped;
        float interval = kNever;  ///< Seconds.
    };
    /// The running clocks of one cohort that wait for one interval. Each running clock is in one group.
    struct Group {
        PassIndex cohort = 0;
        float interval = kNever;  ///< Or `kNever`, for all the intervals that no sum exceeds.
        std::size_t members = 0;
        std::vector<std::uint64_t> slots;  ///< A bit for each slot.
        float dueWith = 0;                 ///< The sum of the cohort that it last came due in.
    };
    struct Cohort {
        PassIndex first = 0;  ///< The first pass that adds to it.
        float sinceStep = 0;  ///< What each of its clocks holds.
        std::vector<GroupIndex> groups;
    };

    [[nodiscard]] Cohort& cohortOf(PassIndex first);
    /// Of the clocks that start now.
    Cohort& newestCohort();
    /// The cohort's group for the interval, which is opened when it has none.
    GroupIndex groupFor(Cohort& cohort, float interval);
    void join(std::size_t slot, GroupIndex group);
    /// Takes the slot out of its group. A group that this leaves empty closes, and a cohort without groups ends.
    void leave(std::size_t slot);
    /// Moves the slots of `group` over to `into`, which has the same cohort and interval, and closes it.
    void merge(GroupIndex group, GroupIndex into);

    std::vector<Beat> beats;
    std::vector<Group> groups;
    /// Closed and empty, kept for the room of their words.
    std::vector<GroupIndex> closedGroups;
    /// The live cohorts, from the oldest, and behind them those that have ended, kept for the room of their lists.
    std::vector<Cohort> cohorts;
    std::size_t liveCohorts = 0;
    /// Of the passes so far; a clock that starts now joins the cohort of this one.
    PassIndex passes = 0;

    // Of the last pass.
    std::vector<std::uint64_t> dueBits;  ///< A bit for each due slot.
    /// Groups that came due in the same pass as one of the same interval, and the groups that they become part of.
    std::vector<std::pair<GroupIndex, GroupIndex>> merges;
    std::vector<Due> dueSteps;
};
