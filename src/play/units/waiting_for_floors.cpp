// TODO: this file gives way to the real bodies as soon as EnemyFloorManager and Enemy are declared.
#include <stdexcept>

#include "play/units/my.h"
#include "play/units/my_manager.h"

void My::step() {}
void My::FUPD() {}
void My::skillDopingOn(float) {}
void My::skillDopingOff() {}
bool MyManager::admitsHero(int) const {
    return false;
}
bool MyManager::admitsSoldier(int, int) const {
    return false;
}
My& MyManager::enlist(int, platform::Vec2, int) {
    throw std::logic_error("no floors");
}
void MyManager::runSoldierTimers(float) {}
void MyManager::spawnTwins() {}
void MyManager::summonUnderFinger(float) {}
void MyManager::sendMiniHeroes(float) {}
