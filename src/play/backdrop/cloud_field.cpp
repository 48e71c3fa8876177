/*
 * Keeps a fixed set of clouds around a moving height by placing them anew instead of creating
 * more. scatter comes first and runs once: it appends one sway for each renderer, and renew and
 * drift pair the two lists by index. drift then carries the clouds along with the viewer, renew
 * moves those left too far behind, and reveal switches on the hidden ones at the end of the list.
 */
#include "play/backdrop/cloud_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/util/transform_extension.h"
#include "foundation/util/vkr_random.h"
#include "platform/random.h"
#include "platform/render/sprite_renderer.h"

using platform::Node;
using platform::Random;
using platform::SpriteRenderer;
using platform::Vec2;

namespace {

constexpr float kCameraYMin = 70;
constexpr float kOutOfView = 860;
/// These first clouds keep their alpha for good.
constexpr std::size_t kSolidClouds = 4;

float distanceOf(std::size_t cloud) {
    return static_cast<float>(std::min<std::size_t>(cloud, 12));
}

bool evenChance() {
    return Random::value() < 0.5f;
}

float eitherWay(int least, int most) {
    return static_cast<float>(VKRRandom::plusMinus() * Random::range(least, most));
}

// Half the draws lie low. The other half splits again: a quarter of the total falls anywhere from
// 400 below to 400 above, and a quarter from 300 to 400 above.
float drawOffset(int lowDepth) {
    if (evenChance()) return static_cast<float>(-Random::range(lowDepth, 400));
    return static_cast<float>(Random::range(evenChance() ? -400 : 300, 400));
}

// The haze taken off grows with distance: at distance 10 and a leastHaze of 0.01 it is 0.3 to 0.8,
// leaving an alpha of 0.2 to 0.7.
void drawAlpha(SpriteRenderer& cloud, float distance, float leastHaze) {
    cloud.setAlpha(1 - Random::range(0.2f + leastHaze * distance, 0.3f + 0.05f * distance));
}

void drawScale(SpriteRenderer& cloud, float distance) {
    const float full = Random::range(1.3f, 1.55f);
    const float width = full - 0.75f * Random::range(0.03f * distance, 0.08f * distance);
    cloud.node().setScale(Vec2{width, width - Random::range(0.0f, 0.3f)});
}

}  // namespace

CloudField::Sway CloudField::Sway::draw(int nearest, int farthest) {
    return {eitherWay(nearest, farthest), Random::range(18.0f, 36.0f), Random::range(0.0f, 100.0f)};
}

float CloudField::Sway::x() const {
    return kumoFirxtX + std::sin(kumoXtime) * kumoMaxX;
}

void CloudField::scatter(float height, int lowDepth) {
    tempY = height;
    for (int i = 0; SpriteRenderer * cloud : kumoSR) {
        const Sway& sway = sways_.emplace_back(Sway::draw(90, 260));
        cloud->setSprite(kumoSP[getKumoSPNum()]);
        drawAlpha(*cloud, static_cast<float>(i), 0.01f);
        drawScale(*cloud, static_cast<float>(i));
        cloud->node().setPosition(Vec2{sway.x(), height + drawOffset(lowDepth)});
        // With 20 clouds and 9 held back, the first 11 are active.
        cloud->node().setActive(i++ < std::ssize(kumoSR) - offKumoTimes);
    }
}

void CloudField::reveal(float height) {
    // The first hidden cloud is allowed 29260 above kCameraYMin, since 29260 / 133 is 220 and (220
    // + 30 - 90) / 80 - 1 is 1. Each further one needs another 80 * 133 = 10640.
    const int allowed = static_cast<int>(((height - kCameraYMin) / 133 + 30 - 90) / 80 - 1);
    if (offKumoTimesOnTimes >= std::min(allowed, offKumoTimes)) return;

    // At the ground it is far out of view, so the next renewal places it.
    Node& cloud = kumoSR[kumoSR.size() - offKumoTimes + offKumoTimesOnTimes++]->node();
    cloud.setActive(true);
    TransformExtension::SetPosY(cloud, 0);
}

void CloudField::renew(float height) {
    for (std::size_t i = 0; i < sways_.size(); ++i) {
        SpriteRenderer& cloud = *kumoSR[i];
        if (std::abs(cloud.node().position().y - height) <= kOutOfView) continue;

        sways_[i] = Sway::draw(70, 330);
        // At most 830 away and so within kOutOfView, or the next renewal would take the cloud
        // again at once.
        cloud.node().setPosition(Vec2{sways_[i].x(), height + eitherWay(670, 830)});
        cloud.setSprite(kumoSP[getKumoSPNum()]);
        if (i >= kSolidClouds && evenChance()) drawAlpha(cloud, distanceOf(i), 0.008f);
        if (evenChance()) drawScale(cloud, distanceOf(i));
    }
}

void CloudField::drift(float height, float phase) {
    for (std::size_t i = 0; i < sways_.size(); ++i) {
        Node& cloud = kumoSR[i]->node();
        const float y = cloud.position().y;
        const float distance = distanceOf(i);
        // The share of the climb that a cloud goes along with: 0.2 for the first, rising to 0.5
        // from index 7 on. The larger it is, the slower the cloud passes through the view.
        const float following = std::min(0.0025f * distance * distance + 0.03f * distance, 0.3f) + 0.2f;
        // Strengthens the following near the ground: 1.5 times at y 0, falling to 1 from y 2500
        // up.
        const float nearGround = std::max(1.5f - y / 5000, 1.0f);
        cloud.setPosition(Vec2{sways_[i].x(), y + following * nearGround * (height - tempY)});
        sways_[i].kumoXtime += phase;
    }
    tempY = height;
}

int CloudField::getKumoSPNum() {
    int index = Random::range(0, static_cast<int>(kumoSP.size()));
    // Draws again while the index is one of the two remembered. With fewer than three sprites both
    // could be barred, and the recursion would never end.
    if (index == parentKumoNum || index == parentKumoNum2) index = getKumoSPNum();
    parentKumoNum2 = std::exchange(parentKumoNum, index);
    return index;
}
