/*
 * Runs one enemy from its rise out of the ground to its shrinking away. setData fills it in and
 * flattens it, onFrame grows it and later shrinks it, and onPhysicsStep bounces the child node
 * that holds the sprite. Damage and regeneration come in as direct calls, so they also reach an
 * enemy whose own frame is switched off. The flags startAnime and dead choose the animation. An
 * ordinary death ends in deleteObj, which reports the slot to the floor manager, while a sealed or
 * discarded enemy reports nothing.
 */
#include "play/enemies/enemy.h"

#include <algorithm>
#include <utility>

#include "foundation/util/transform_extension.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "play/effects/effect.h"
#include "play/enemies/enemy_gra_mane.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"

using platform::Color;
using platform::Random;
using platform::Vec2;

namespace {

/// The view, with a margin, in viewport heights.
constexpr float negativeMargin = -0.1f;
constexpr float positiveMargin = 1.1f;

// In seconds.
constexpr float kStepInView = 0.03f;
constexpr float kStepOutOfView = 0.122f;
constexpr float kLongestAppearance = 0.67f;
constexpr float kRegenerationPeriod = 3;
constexpr float kGlitterPeriod = 0.2f;

constexpr float kHitLift = 140;
constexpr float kDeathLift = 200;
/// The gauge and the damage numbers stand no higher over a taller picture.
constexpr float kTallest = 100;

// The blue that the gold rain leaves in a picture.
constexpr float kGolden = 0.65f;
constexpr float kPaleGolden = 0.9f;

}  // namespace

// The node must already stand at its spawn point, because the centre of the reach is taken from
// its local x.
void Enemy::setData(const Data& data) {
    currentFloorNum = data.floor;
    enemyNum = data.slot;
    floorBoss = data.boss;
    hp = hpm = data.hp;
    atk = data.atk;
    statAnimeBaisoku = data.appearanceSpeed;
    takarabako = data.chest;
    getItemTimes = data.drops;
    getGoldItem = data.goldChest;
    currentFloorY = mainC->enemyFloorMana->GetFloorY_EnemyOrMySetFloor(data.floor);

    const EnemyGraMane& art = *mainC->enemyGraMane;
    const platform::Sprite& picture = takarabako ? art.getTakarabakoSprite() : art.getSprite(data.floor, data.slot);
    const auto facing = static_cast<float>(-directionOn(data.floor));
    spriteRenderer->setSprite(picture);
    TransformExtension::SetScaleX(spriteRenderer->node(), facing);

    const float width = picture.size.x;
    h = picture.size.y;
    // A picture 100 wide gives 77, cut to 74, so the reach extends 37 to either side of a centre
    // shifted by at most 5.
    tempAttackW05 = std::clamp(0.77f * width, 58.0f, 74.0f) / 2;
    tempAttackX = node().localPosition().x - facing * std::clamp(width - tempAttackW05, 0.0f, 5.0f);
    placeGauge(width);
    // Flat at first; appear grows it from here.
    TransformExtension::SetScaleY(node(), 0);
}

// Wide pictures stretch the gauge less and less: a width of 50 gives 5, 80 gives 8 and then 7, 120
// gives 12, then 9, then 8.5, and 10 is the limit.
void Enemy::placeGauge(float width) {
    float stretch = 0.1f * width;
    if (stretch > 6) stretch = 3 + 0.5f * stretch;
    if (stretch > 8) stretch = std::min(4 + 0.5f * stretch, 10.0f);
    TransformExtension::SetScaleX(*gaugeBack, stretch);
    gaugeBack->setLocalPosition(Vec2{-4 * stretch, Random::range(10.0f, 20.0f) + (std::min(h, kTallest) + 65) / 2});
}

void Enemy::showHP() {
    TransformExtension::SetScaleX(*gauge, hp > 0 ? GetHPWariai() : 0);
}

// Judged by the height of the floor and not of the enemy, so a bounce or an unfinished rise
// doesn't change the answer.
bool Enemy::isOutOfScreen() const {
    const float height = platform::Camera::main()->worldToViewport({0, currentFloorY}).y;
    return height <= negativeMargin || height >= positiveMargin;
}

bool Enemy::DamageOn(const BigDoubleVKR& damage, int /*muki*/, bool survives) {
    hp.mainasu(damage);
    showHP();

    if (!isOutOfScreen()) {
        const float across = Random::range(-10.0f, 10.0f);
        const Vec2 above{across, (std::min(h, kTallest) + 60) / 2 - Random::range(5.0f, 10.0f)};
        mainC->effectC->OnDamegeText(damage, Vec2{node().position()} + above, Effect::NumberKind::DamageDealt);
    }
    // A second blow while it is in the air adds little.
    const float lift = VecD_y + kHitLift;
    // From rest the lift becomes 140. With 100 still left the sum is 240, which is damped to 24 +
    // 126 = 150.
    VecD_y = lift <= kHitLift ? lift : 0.1f * lift + 0.9f * kHitLift;
    if (hp > 0) return false;

    // Comes before the rewards, since waking a sleeping enemy also refreshes spriteROn, which may
    // be stale.
    startDying();
    if (spriteROn) showRewards();
    // Last, since the floor that this opens may move the seal over this very enemy.
    if (!survives) mainC->enemyFloorMana->deadEnemyAndNotDeadMy(currentFloorNum, enemyNum);
    return true;
}

void Enemy::showRewards() const {
    Effect& effects = *mainC->effectC;
    const Vec2 position = node().position();
    const BigDoubleVKR coins = mainC->enemyFloorMana->getCoin(currentFloorNum, enemyNum, takarabako, true, true);
    effects.OnGetCoin(position, coins, takarabako);
    if (getItemTimes > 0) effects.OnGetItem(position, getItemTimes);
    if (getGoldItem) effects.OnGetGoldItem(position, getItemTimes + 1);
}

void Enemy::kaihukuTimeFunc(float elapsed) {
    if (startAnime || dead) return;
    regenerate(elapsed);

    // The clock is the last condition, so it stands still while the floor is out of view.
    if (!skillOugonka || isOutOfScreen() || (skillOugonkaTime += elapsed) < kGlitterPeriod) return;
    skillOugonkaTime = 0;
    skillOugonkaMode = !skillOugonkaMode;
    setBlue(skillOugonkaMode ? kPaleGolden : kGolden);
}

// The clock runs only while hit points are missing. Past three seconds it pays a tenth of the
// maximum per period, in proportion to the real wait: 3.3 seconds restore 11 percent, and the
// result never exceeds hpm.
void Enemy::regenerate(float elapsed) {
    kaihukuTime = hp == hpm ? 0 : kaihukuTime + elapsed;
    if (kaihukuTime <= kRegenerationPeriod) return;

    const float periods = std::exchange(kaihukuTime, 0.0f) / kRegenerationPeriod;
    hp = std::min(hp.plu(hpm.getKakeru(periods * 0.1f)), hpm);
    showHP();
}

void Enemy::skillOugonkaOn() {
    skillOugonka = true;
    skillOugonkaMode = false;
    skillOugonkaTime = 0;
    setBlue(kGolden);
}

void Enemy::skillOugonkaOff() {
    skillOugonka = false;
    setBlue(1);
}

void Enemy::setBlue(float blue) {
    Color tint = spriteRenderer->color();
    tint.b = blue;
    spriteRenderer->setColor(tint);
}

// The flag keeps deleteObj from reporting the slot, which the caller has to clear itself.
void Enemy::seal() {
    if (isOutOfScreen()) return discard();
    deadAnimeStartFromDeadOn = true;
    startDying();
}

void Enemy::discard() {
    dead = true;
    setEnabled(false);
    node().destroy();
}

void Enemy::setEnebleTrue() {
    if (enabled()) return;
    spriteROn = !isOutOfScreen();
    setEnabled(true);
}

void Enemy::setEnebleFlase() {
    if (enableOk()) setEnabled(false);
}

// Time is saved up and handed on whole, so the longer steps out of view make the animation coarser
// but not slower. An enemy killed while it is still rising finishes its appearance first, since
// startAnime is tested before dead.
void Enemy::onFrame() {
    updateTime += platform::Clock::frameTime();
    if (updateTime <= (spriteROn ? kStepInView : kStepOutOfView)) return;

    const float seconds = std::exchange(updateTime, 0.0f);
    spriteROn = !isOutOfScreen();
    if (startAnime) {
        appear(seconds * statAnimeBaisoku);
    } else if (dead) {
        shrink(seconds);
    }
}

// At normal speed full height takes 1 / 1.6 = 0.625 seconds, with the time limit as a second way
// to end. The last step sets scale and height exactly, whatever the rise has reached by then.
void Enemy::appear(float seconds) {
    statAnimeTime += seconds;
    const float grown = node().scale().y + 1.6f * seconds;
    startAnime = grown < 1 && statAnimeTime <= kLongestAppearance;

    const float risen = std::min(node().localPosition().y + 15 * seconds, currentFloorY);
    TransformExtension::SetScaleY(node(), startAnime ? grown : 1);
    TransformExtension::SetLocalPosY(node(), startAnime ? risen : currentFloorY);
}

void Enemy::startDying() {
    dead = true;
    VecD_y = kDeathLift;
    jmpTime = 0;
    // Its floor may have lost its last unit in the same exchange, and its slot stays taken until the animation ends.
    setEnebleTrue();
}

// From full size this takes about 0.4 seconds. The colour darkens in step with the scale, and
// alpha is kept.
void Enemy::shrink(float seconds) {
    const float left = node().scale().y - 2.5f * seconds;
    if (left < 0.01f) return deleteObj();
    node().setScale(left);
    spriteRenderer->setColor({left, left, left, spriteRenderer->color().a});
}

void Enemy::deleteObj() {
    discard();
    if (!deadAnimeStartFromDeadOn) mainC->enemyFloorMana->deleteEnemy(currentFloorNum, enemyNum, spriteROn, takarabako);
}

void Enemy::onPhysicsStep() {
    // At rest it stands on the ground, as it does until it is hit.
    if (startAnime || (dead && !spriteROn) || (VecD_y == 0 && jmpTime == 0)) return;

    platform::Node& body = spriteRenderer->node();
    float y = body.localPosition().y;
    if (y > 0) {
        jmpTime += 0.1f;
        y -= jmpTime * 1.15f * 9.81f;
        // Landing clears all three at once. enableOk compares the lift and the fall clock with
        // exactly zero, so without this the enemy could not be put to sleep.
        if (y <= 0) y = VecD_y = jmpTime = 0;
    }
    // The first step of a hit from rest lifts the picture by 140 * 0.043 = 6.02; the fall sets in
    // from the next step, when y is above zero.
    if (!dead && VecD_y > 0) {
        y += VecD_y * 0.043f;
        VecD_y = std::max(VecD_y * 0.965f - 0.01f, 0.0f);
    }
    TransformExtension::SetLocalPosY(body, y);
}
