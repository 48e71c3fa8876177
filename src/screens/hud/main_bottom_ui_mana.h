#pragma once

#include "platform/scene/component.h"

class BottomMainListWindowMana;
class ButtonW;
class MainGameUI;

/// The tab bar that opens the four lists.
class MainBottomUIMana : public platform::Component {
public:
    // Set by the scene.
    MainGameUI* mainGameUI = nullptr;
    BottomMainListWindowMana* bottomMainListWindowMana = nullptr;
    ButtonW* bottomButton1 = nullptr;  ///< The hero.
    ButtonW* bottomButton2 = nullptr;  ///< Soldiers.
    ButtonW* bottomButton3 = nullptr;  ///< Items.
    ButtonW* bottomButton4 = nullptr;  ///< The shop.
    /// The "!" that tells that something new can be bought.
    platform::Node* heroBikkuri = nullptr;
    platform::Node* soldierBikkuri = nullptr;

    void UPD(float dTime);

    void BUTTON_HeroWindow();
    void BUTTON_SoldierWindow();
    void BUTTON_ItemWindow();
    void BUTTON_ShopWindow();

private:
    void onStart() override;

    float bikkuriUpadateTime = 0;
};
