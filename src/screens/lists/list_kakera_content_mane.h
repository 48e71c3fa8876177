#pragma once

#include "screens/lists/extends_list_content_mane.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
class KakeraParameMane;
class SkillKakeraGraMan;

/// A row of the item list.
class KakeraListContent : public platform::Component {
public:
    // Set by the scene.
    platform::Image* imageIcon = nullptr;
    platform::Label* textName = nullptr;
    platform::Label* textSetumei = nullptr;
};

/// The list of the player's items, in the order in which they were found.
class ListKakeraContentMane : public ExtendsListContentMane {
public:
    // Set by the scene.
    KakeraParameMane* kakeraParameMane = nullptr;
    SkillKakeraGraMan* skillKakeraGraMane = nullptr;
    // The help that stands in an empty list.
    platform::Image* soubiSetumeiImage = nullptr;
    platform::Label* soubiSetumeiText = nullptr;

    void setContentList(std::span<UIScrollContent* const> rows) override;
    void itemUpdate(UIScrollContent& content, int listID, int k) override;

    /// Limits the list to the owned items, and fills its rows anew.
    void seigen();

private:
    void onEnable() override { seigen(); }
};
