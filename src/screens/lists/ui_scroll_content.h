#pragma once

#include "platform/scene/component.h"

class ButtonScriptUpDownExit;
class HeroListContent;
class KakeraListContent;
class ShopListContent;
class SoldierListContent;

/// One pooled row of a UIScroll.
class UIScrollContent : public platform::Component {
public:
    // Set by the scene. A row has only the part of its own list.
    HeroListContent* heroListContent = nullptr;
    SoldierListContent* soldierListContent = nullptr;
    KakeraListContent* itemListContent = nullptr;
    ShopListContent* shopListContent = nullptr;
    ButtonScriptUpDownExit* buttonScript1 = nullptr;
};
