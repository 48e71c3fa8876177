/*
 * Declares the window that explains one soldier kind. Each Open fills it completely for the kind
 * it is given, so nothing has to be set beforehand except the scene's pointers. Open and
 * BUTTON_close belong together, since the first registers the window for escape and touch handling
 * and the second undoes that.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
class HeroGraMane;
class InfoItem;
class ParameMane;
class SoldierSkillMana;
struct SoldierParam2;

/// Shows how a soldier kind's strength comes about, and its skill slots.
class SoldierDetailWindow : public platform::Component {
public:
    // The distance along x from one skill cell to the next.
    static constexpr float kSkillCellPitch = 80;

    // Set by the scene.
    ParameMane* parameMane = nullptr;
    HeroGraMane* heroGraMane = nullptr;
    SoldierSkillMana* soldierSkillMana = nullptr;
    platform::Image* icoImage = nullptr;
    platform::Label* textName = nullptr;
    platform::Label* textLV = nullptr;
    platform::Label* textHP = nullptr;
    platform::Label* textATK = nullptr;
    platform::Label* textSPEED = nullptr;
    // The formulas.
    platform::Label* textKHP = nullptr;
    platform::Label* textKATK = nullptr;
    // The captions.
    platform::Label* textTATK = nullptr;
    platform::Label* textTSPEED = nullptr;
    platform::Label* textLStatus = nullptr;
    platform::Label* textLSSkile = nullptr;
    // The skills.
    platform::Label* textSolSkillSetumei = nullptr;
    platform::Node* skillCells = nullptr;
    platform::Prefab<InfoItem> soldierSkillButtonP;

    // Takes a kind, not a list row, so a caller that holds a list id must convert it first.
    void Open(int soldierID);
    void BUTTON_close();
    void BUTTON_SkillOpen() const;

    // Empty where there is nothing to explain.
    [[nodiscard]] static std::string hpFormula(const SoldierParam2& factors);
    [[nodiscard]] static std::string attackFormula(const SoldierParam2& factors);

private:
    void showCaptions() const;
    void showStats(int soldierID) const;
    void showSkillCells(int count);

    // Grows to the largest number of slots asked for so far and does not shrink. A cell's index
    // also fixes its place in the row.
    std::vector<InfoItem*> soldierSkillButtonLIst;
};
