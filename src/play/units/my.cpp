// A unit's setting out and its looks. Its moving is in my_motion.cpp and its fighting in my_combat.cpp.

#include "play/units/my.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/util/vkr_color.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "play/units/my_manager.h"
#include "progression/stats/data_my_prame.h"

using platform::Vec2;

namespace {

constexpr float kTopSpeed = 540;
constexpr float kSealedSpeedFactor = 2.8f;
constexpr float kSealedDemonBonus = 250;

/// The heights in the viewport between which a unit is shown.
constexpr float negativeMargin = -0.1f;
constexpr float positiveMargin = 1.1f;

constexpr int kFramesPerMode = 3;
constexpr float kFramesPerSecond = 3.5f;
constexpr float kFlickerPeriod = 0.3f;

const HeroGraMane::SpriteSet& spritesOf(int kind, const HeroGraMane& art) {
    if (UnitKind::isSoldier(kind)) return art.getSoldier(kind);
    if (kind == UnitKind::MiniHero) return art.hero2;
    return kind == UnitKind::Demon ? art.hero3 : art.hero;
}

float drawSize(int kind) {
    switch (kind) {
        case UnitKind::MiniHero: return 1;
        case UnitKind::Berserker: return 1.45f;
        case UnitKind::Demon: return 2.1f;
        default: return platform::Random::range(0.98f, 1.0f);
    }
}

/// Only the berserker is tinted; the rest show their pictures as drawn.
platform::Color colorOf(int kind) {
    return kind == UnitKind::Berserker ? VKRColor::c1045045 : VKRColor::c1111;
}

/// The highest float for which `holds` is true, where it is true up to some float and false from there on; the lowest
/// float when it is true for none. The floats keep their order as integers of their bits, with the sign turned to an
/// offset, so that the search halves those.
float lastFloatWhere(auto holds) {
    const auto key = [](float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        return bits & 0x8000'0000u ? ~bits : bits | 0x8000'0000u;
    };
    const auto value = [](std::uint32_t key) {
        return std::bit_cast<float>(key & 0x8000'0000u ? key & 0x7fff'ffffu : ~key);
    };
    std::uint32_t low = key(-std::numeric_limits<float>::infinity());
    std::uint32_t high = key(std::numeric_limits<float>::infinity());
    if (!holds(value(low))) return value(low);
    if (holds(value(high))) return value(high);
    // `holds` is true at `low` and false at `high`.
    while (high - low > 1) {
        const std::uint32_t middle = low + (high - low) / 2;
        (holds(value(middle)) ? low : high) = middle;
    }
    return value(low);
}

}  // namespace

My::~My() {
    mainC = nullptr;
    enemyFloorMana = nullptr;
    effectC = nullptr;
    myManaC = nullptr;
}

void My::CreateInit() {
    if (mainC) return;
    mainC = MainGame::inst;
    enemyFloorMana = mainC->enemyFloorMana;
    effectC = mainC->effectC;
    myManaC = mainC->myMana;
}

void My::setData(Vec2 position, int floor, int kind, const dataMyPrame& level) {
    on = true;
    myID = kind;
    dead = kaidan = skillDoping = false;
    airTime = vecDY = animeTime = deadTime = deadColorUpdTime = 0;
    myManaC->restartClock(*this);
    skillDopingSpeedBairitu = 1;
    jump_.reset();
    position_ = position;

    if (maxEnemyDeadFloor_okFloor < floor || floor > EnemyFloorManager::zissouFloor_okFloor) {
        maxEnemyDeadFloor_okFloor = floor;
    }
    setAbilities(level);
    enterFloor(floor);
    setLook();
    node().setActive(true);
    myManaC->setOut(*this);
}

void My::deleteObj() {
    on = false;
    node().setActive(false);
    myManaC->deadMy(*this);
}

void My::setAbilities(const dataMyPrame& level) {
    const UnitStrength strength = UnitStrength::of(myID, level, myManaC->item7BaersakaNouryoku);
    hp = strength.hp;
    atk = strength.atk;
    mutekidame = 0;
    wapuKakuritu = myManaC->item42Wapu;
    tempSpeed = tempSpeedMax = level.speed * 1.34f + 5;

    if (myID == UnitKind::MiniHero) {
        tempSpeed = tempSpeed * 0.9f + 150;
    } else if (myID == UnitKind::Berserker) {
        tempSpeed = 5 + tempSpeed * 1.35f;
    } else if (myID == UnitKind::Demon) {
        mutekidame = myManaC->item41MazinMukouDame;
        allAttackKakuritu = myManaC->item52allAttackMazin;
        wapuKakuritu += myManaC->item43WapuMazin;
        tempSpeedMax += myManaC->item45MazinSpeed;
        tempSpeed = std::max((std::min(tempSpeed, 190.0f) - 25) * 0.7f - 5, 70.0f) + myManaC->item45MazinSpeed;
    }
}

void My::setLook() {
    heroGra = &spritesOf(myID, *mainC->heroGraMane);
    spriteRenderer->setSprite(heroGra->front());
    spriteRenderer->setColor(colorOf(myID));
    const float size = drawSize(myID);
    scale_ = Vec2{-muki * size, size};  // The pictures face left.
    animeLeft();
    setShown(true);
    placeNode();
}

void My::enterFloor(int floor) {
    currentFloorNum = floor;
    currentFloorY = EnemyFloorManager::GetFloorY_EnemyOrMySetFloor_NotSetFloorData(floor);
    nextFloorY = enemyFloorMana->GetFloorY_EnemyOrMySetFloor(floor + 1);
    muki = directionOn(floor);
    setSpeed();
    myManaC->notePlace(*this);
}

void My::setSpeed() {
    notActiveFloor = currentFloorNum < enemyFloorMana->activeFloorMin;
    if (notActiveFloor) {
        speed = tempSpeed * kSealedSpeedFactor * skillDopingSpeedBairitu;
        if (myID == UnitKind::Demon) speed += kSealedDemonBonus;
    } else {
        speed = std::min(tempSpeed * skillDopingSpeedBairitu, kTopSpeed);
    }
    setPace();
}

// The faster a unit is, the more often it steps, so that no step carries it across an enemy's reach.
void My::setPace() {
    Pace pace;
    if (spriteROn) {
        pace = speed > 490 ? Pace{0.022f, 0.044f} : speed > 390 ? Pace{0.025f, 0.05f} : Pace{0.03f, 0.07f};
    } else if (speed < 340) {
        pace = speed < 240 ? Pace{0.122f, 0.13f} : Pace{0.09f, 0.098f};
    } else {
        pace = speed > 500 ? Pace{0.06f, 0.068f} : Pace{0.09f, 0.1f};
    }
    longestWalk = pace.longestWalk;
    myManaC->setStepInterval(*this, pace.interval);
}

void My::skillDopingOn(float speedFactor) {
    skillDoping = true;
    skillDopingSpeedBairitu = speedFactor;
    skillDopingTime = 0;
    skillDopingMode = false;
    setSpeed();
    spriteRenderer->setColor(VKRColor::c07111);
}

// The extra speed lasts until the next stairs.
void My::skillDopingOff() {
    skillDoping = false;
    skillDopingSpeedBairitu = 1;
    spriteRenderer->setColor(colorOf(myID));
}

void My::flicker() {
    skillDopingTime += updateTime;
    if (skillDopingTime < kFlickerPeriod) return;
    skillDopingTime = 0;
    skillDopingMode = !skillDopingMode;
    platform::Color color = spriteRenderer->color();
    color.r = skillDopingMode ? 0.9f : 0.7f;
    spriteRenderer->setColor(color);
}

void My::animeUpd(float delta) {
    if (spriteROn) {
        const int frame = animeMode == AnimeMode::Dead ? 0 : static_cast<int>(animeTime) % kFramesPerMode;
        spriteRenderer->setSprite((*heroGra)[static_cast<int>(animeMode) * kFramesPerMode + frame]);
    }
    animeTime += delta * kFramesPerSecond;
}

// A height in the viewport only grows with the height in the world, to the last bit, so that the lowest and highest
// heights at which a unit is hidden are two bounds, which a search over all floats finds. A unit compares its height
// with them and does not work out its own height in the viewport at each step.
My::ShownHeights My::shownHeights(const platform::Camera::Projection& view) {
    const auto inViewport = [&](float height) { return view.worldToViewport(Vec2{0, height}).y; };
    return {
        .below = lastFloatWhere([&](float height) { return inViewport(height) <= negativeMargin; }),
        .above = std::nextafter(lastFloatWhere([&](float height) { return inViewport(height) < positiveMargin; }),
                                std::numeric_limits<float>::infinity()),
    };
}

void My::setShown(bool shown) {
    spriteROn = shown;
    spriteRenderer->setEnabled(shown);
    if (shown) node().setScale(scale_);
    setPace();
}

void My::placeNode() {
    if (spriteROn) node().setLocalPosition(position_);
}

void My::setScale(Vec2 scale) {
    scale_ = scale;
    if (spriteROn) node().setScale(scale_);
}
