#pragma once

#include "platform/scene/component.h"

namespace platform {
class Canvas;
}
class ButtonW;
class ItemKobetuEffectSetumeiOnDownItemListWindow;
class ListHeroContentMane;
class ListKakeraContentMane;
class ListShopContentMane;
class ListSoldierContentMane;
class MainGameUI;
class ShopCrystalBonusUIMana;

/// The sheet above the bottom menu. It shows one of the four lists at a time, and holds the level-up multiplier.
class BottomMainListWindowMana : public platform::Component {
public:
    enum class WindowType { NoneWindow, HeroWindow, SoldierWindow, ItemWindow, ShopWindow };

    static inline BottomMainListWindowMana* inst = nullptr;
    ~BottomMainListWindowMana() override {
        if (inst == this) inst = nullptr;
    }

    // Set by the scene.
    MainGameUI* mainGaUI = nullptr;
    platform::Canvas* closeButtonCanvas = nullptr;
    ItemKobetuEffectSetumeiOnDownItemListWindow* itemKobetuEffectSetumeiOnDownItemListWindow = nullptr;
    ShopCrystalBonusUIMana* shopCrystalBonusUIMana = nullptr;
    ListHeroContentMane* listHeroContentMane = nullptr;
    ListSoldierContentMane* listSoldierContentMana = nullptr;
    ListKakeraContentMane* listKakeraContentMane = nullptr;
    ListShopContentMane* listShopContentMane = nullptr;
    ButtonW* itemHatenaBUttonW = nullptr;
    ButtonW* lvupbairituButtonW = nullptr;

    WindowType currentWindowType = WindowType::NoneWindow;
    /// A tap on a level-up button buys up to the next multiple of this.
    int lvupbairitu = 1;

    void GameStart() { ListWindowClick(WindowType::NoneWindow, false); }
    void GameReset();

    /// Opens a list, or closes it when it is the open one.
    void ListWindowClick(WindowType winType, bool fromBottomUI);

    void BUTTON_ListClose();
    /// Steps to the next multiplier.
    void BUTTON_lvupbairitu();
    /// Explains the items.
    void BUTTON_onListSoubiItemHatena();

    /// For windows that open over the sheet.
    static void CanvasRefresh();
    /// Whether the sheet covers the lower part of the field.
    [[nodiscard]] static bool IsOpen();
    [[nodiscard]] static ListKakeraContentMane* GetListKakeraContentMane() {
        return inst ? inst->listKakeraContentMane : nullptr;
    }

private:
    void onWake() override { inst = this; }
    void onStart() override { SetLvupbairitu(); }

    void SetLvupbairitu();
    void showControlsOf(WindowType winType) const;

    int lvupbairituMODE = 0;
};
