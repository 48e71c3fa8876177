#pragma once

#include "platform/scene/component.h"

class KakeraParameMane;
class MainParameMana;
class Save2Mana;

/// Publishes three managers to code that has no reference to them.
class StaticMana : public platform::Component {
public:
    static inline StaticMana* inst = nullptr;
    ~StaticMana() override {
        if (inst == this) inst = nullptr;
    }

    // Set by the scene.
    MainParameMana* mainParaMana = nullptr;
    Save2Mana* save2Mana = nullptr;
    KakeraParameMane* kakeraParameMane = nullptr;

    void InitInst() { inst = this; }
};
