#pragma once

#include <initializer_list>
#include <optional>

#include "platform/random.h"
#include "progression/items/item_id.h"

/// The dice of the item drops.
struct DropOdds {
    /// From `level` on, a drop turns into `item` with `chance`.
    struct Rung {
        int level;
        float chance;
        int item = ItemId::Attack;
    };

    [[nodiscard]] static bool chance(float p) { return platform::Random::value() < p; }
    /// As `chance`, but a draw of exactly `p` counts.
    [[nodiscard]] static bool within(float p) { return platform::Random::value() <= p; }

    /// Draws for the rungs that `level` has reached, in order, up to the first that hits.
    [[nodiscard]] static std::optional<int> firstHit(int level, std::initializer_list<Rung> rungs) {
        for (const Rung& rung : rungs) {
            if (level >= rung.level && chance(rung.chance)) return rung.item;
        }
        return std::nullopt;
    }

    /// Draws for all rungs that `level` has reached; the last that hits decides.
    [[nodiscard]] static std::optional<int> lastHit(int level, std::initializer_list<Rung> rungs) {
        std::optional<int> item;
        for (const Rung& rung : rungs) {
            if (level >= rung.level && chance(rung.chance)) item = rung.item;
        }
        return item;
    }

    /// Either basic item becomes the attack item three times out of four, else the HP item. Others stay.
    [[nodiscard]] static int Hosei1OR2(int itemID) {
        if (!isBasic(itemID)) return itemID;
        return chance(0.75f) ? ItemId::Attack : ItemId::Hp;
    }

    /// The two items that stand in for a drop that is held back.
    [[nodiscard]] static bool isBasic(int itemID) { return itemID == ItemId::Hp || itemID == ItemId::Attack; }
};
