#pragma once

#include "platform/scene/component.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
class BottomMainListWindowMana;
class HuguaiHoukokuNet;
class InfoWindow;
class ItemGetWindow;
class MainGame;
class Option_CreditMana;
class RankingWindow;

/// The option window: the settings on its main page, and the way to the pages behind it.
class OptionMana : public platform::Component {
public:
    // Set by the scene.
    MainGame* mainC = nullptr;
    BottomMainListWindowMana* lists = nullptr;
    ItemGetWindow* takarabakoWindow = nullptr;
    RankingWindow* _RankingWindow = nullptr;
    InfoWindow* infoWindowC = nullptr;
    platform::Image* bgmBar = nullptr;
    platform::Image* seBar = nullptr;
    platform::Label* var_id = nullptr;
    platform::Label* my_id = nullptr;
    platform::Label* lvupButtonText = nullptr;
    /// The backdrop, which shows for as long as any page does.
    platform::Node* optionBack = nullptr;
    platform::Node* bottomMenuBlackWall = nullptr;
    // The pages: main, records, credits, support and bug report.
    platform::Node* windowOption = nullptr;
    platform::Node* windowInfo = nullptr;
    Option_CreditMana* windowCredit = nullptr;
    platform::Node* windowOuen = nullptr;
    HuguaiHoukokuNet* windowHoukoku = nullptr;

    void GameStart();

    /// Opens the main page and saves the game. Does nothing before play has started.
    void optionStart();
    void BUTTON_OptionOpen() { optionStart(); }
    /// The shop's support row: the main page, and the share sheet over it.
    void optionOuenFromShop();
    /// From a page back to the main one, and from there back to the game.
    void BUTTON_Close();

    // Settings.
    void BUTTON_BGM();
    void BUTTON_SE();
    void BUTTON_LVUPButtonTypeCH();

    // Pages.
    void BUTTON_Ranking();
    void BUTTON_Info();
    void BUTTON_Credit();
    void BUTTON_Houkoku();

    // Ways out of the game: the store's review page, the share sheet and the browser.
    void BUTTON_Ouen();
    void BUTTON_Shere();
    static void BUTTON_PrivacyPolicy();

private:
    enum class Page { Main = 1, Records, Credits, Support, BugReport };

    void onFrame() override;

    void infoStart();
    void turnTo(platform::Node& page) const;
    void takeBackKey();
    void showFrame(bool shown) const;
    void showButtonType() const;
    void closeWindow() const;
    void closeSubPage();

    Page optionLastPage = Page::Main;  ///< The page that was closed last.
    bool ouenFromShop = false;
    float infoUpdateTime = 0;
};
