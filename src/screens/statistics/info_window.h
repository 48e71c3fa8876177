#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
class InfoItem;
class MainParameMana;

/// The records page of the options: the statistics, the three heroes, and the collection of items.
class InfoWindow : public platform::Component {
public:
    static constexpr int kColumns = 11;
    static constexpr float kCellPitch = 68.55f;

    struct HeroCard {
        platform::Image* picture = nullptr;
        platform::Label* hp = nullptr;
        platform::Label* atk = nullptr;
        platform::Label* atkLabel = nullptr;
    };

    // Set by the scene.
    MainParameMana* mainParaMana = nullptr;
    platform::Label* windowInfoText = nullptr;
    platform::Label* windowInfoAnsText = nullptr;
    HeroCard hero, basaka, mazin;
    platform::Node* grid = nullptr;
    // Each builds a cell in the first one's place. The small one is for a large collection.
    platform::Prefab<InfoItem> infoItemObj, infoItemMiniObj;

    void infoStart();
    /// Refreshes the statistics, if the page shows.
    void infoUpdFunc() const;
    /// Explains the attack bonus.
    void kougekiryokuSetumeiButtonON() const;

private:
    void onStart() override;

    void showHeroes() const;
    void infoSetItem();
    void fillCell(InfoItem& cell, int place) const;

    std::vector<platform::Node*> cells_;
};
