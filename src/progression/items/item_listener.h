#pragma once

/// The parts of the game that keep values derived from items, in the order in which they are told of a change.
class ItemListener {
public:
    virtual ~ItemListener() = default;

    /// The run's boosts are new, so the item list has to be drawn again.
    virtual void runBoostsChanged() = 0;
    /// Before the level stats are recomputed: the units, then the floors.
    virtual void updateUnitsAndFloors() = 0;
    /// After that: the timed skills, then the hub.
    virtual void updateSkillsAndHub() = 0;
};
