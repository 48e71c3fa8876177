#pragma once

#include <vector>

namespace platform {
struct Sprite;
class SpriteRenderer;
}  // namespace platform

/// The clouds around a viewer, on the title and in play. Later clouds are farther away: smaller, paler and slower to
/// pass. `height` is always the viewer's.
class CloudField {
public:
    // Set by the scene.
    std::vector<platform::SpriteRenderer*> kumoSR;
    std::vector<const platform::Sprite*> kumoSP;  ///< At least three.
    int offKumoTimes = 9;                         ///< So many of the last clouds show only high up.

    /// Places every cloud. Half of them lie low, from 400 up to `lowDepth` below the viewer.
    void scatter(float height, int lowDepth);
    /// Brings out at most one more of the hidden clouds, if the viewer is high enough for it.
    void reveal(float height);
    /// Turns those that are far out of view into new ones just beyond it.
    void renew(float height);
    /// Sways the clouds by `phase` radians, and lets them follow a part of the viewer's climb.
    void drift(float height, float phase);

    /// The index of a random sprite that is none of the last ones drawn.
    [[nodiscard]] int getKumoSPNum();

private:
    struct Sway {
        float kumoFirxtX = 0;  ///< The centre.
        float kumoMaxX = 0;    ///< The amplitude.
        float kumoXtime = 0;   ///< The phase.

        /// On either side of the tower, between the two distances from it.
        [[nodiscard]] static Sway draw(int nearest, int farthest);
        [[nodiscard]] float x() const;
    };

    std::vector<Sway> sways_;
    int offKumoTimesOnTimes = 0;  ///< Hidden clouds that have come out.
    int parentKumoNum = 0, parentKumoNum2 = 0;
    float tempY = 0;  ///< The height at the last drift.
};
