#pragma once

/// Whether the player has chosen bulk buttons on the rows over the sheet's multiplier.
[[nodiscard]] bool isDirectLevelUp();

/// How many levels lead to the next multiple of `step`: a whole step from a multiple.
[[nodiscard]] constexpr int levelsToMultiple(int level, int step) {
    return step - level % step;
}

/// The steps of a row's two bulk buttons.
struct BulkSteps {
    int small;
    int large;

    [[nodiscard]] static constexpr BulkSteps ofHero(int level) {
        return level >= 1000 ? BulkSteps{100, 1000} : BulkSteps{10, 100};
    }
    [[nodiscard]] static constexpr BulkSteps ofSoldier(int level) {
        return level >= 2000 ? BulkSteps{1000, 5000} : ofHero(level);
    }
};
