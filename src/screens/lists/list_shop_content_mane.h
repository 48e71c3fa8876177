#pragma once

#include "screens/lists/extends_list_content_mane.h"

namespace platform {
class Button;
class Image;
class Label;
}  // namespace platform
class ButtonScriptUpDownClick;
class MyManager;
class ShopParameMane;
class SkillKakeraGraMan;
struct ShopParame;

/// A row of the shop list.
class ShopListContent : public platform::Component {
public:
    // Set by the scene.
    platform::Image* imageIcon = nullptr;
    platform::Label* textTitleNameRtx = nullptr;
    platform::Label* textSetumei = nullptr;
    // The crystal button.
    platform::Button* buttonLVUP = nullptr;
    ButtonScriptUpDownClick* buttonCLVUP = nullptr;
    platform::Image* buttonIcon = nullptr;
    platform::Label* textLvUpTitle = nullptr;
    platform::Label* textCost = nullptr;
};

/// The list of the offers that are paid with crystals.
class ListShopContentMane : public ExtendsListContentMane {
public:
    // Set by the scene.
    ShopParameMane* shopParameMane = nullptr;
    SkillKakeraGraMan* skillKakeraGraMane = nullptr;
    MyManager* myManaC = nullptr;

    void setContentList(std::span<UIScrollContent* const> rows) override;
    void itemUpdate(UIScrollContent& content, int listID, int c) override;

    /// Redraws every row, if the list shows.
    void lvUpButtonUpd() const;

private:
    void onEnable() override { lvUpButtonUpd(); }
    void onFrame() override;

    void draw(int listID) const;
    void buttonClick(int listID) const;
    void lvup(int listID) const;
    void buyBoost(int listID, const ShopParame& offer) const;
    void buySwords(const ShopParame& offer) const;

    float timeUpd = 0;
};
