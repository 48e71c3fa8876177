/*
 * Declares the hero's level-up list, in which a row stands for one entry of a fixed table of
 * content ids. The path from row to content has two steps: indexOf turns the list id into a
 * position, and the table turns that position into an id. The table's order therefore decides what
 * stands where. Row handling comes from the base class, which reaches this list through the
 * overridden hooks.
 */
#pragma once

#include <array>

#include "progression/stats/skill_parame.h"
#include "screens/lists/hero_list_content.h"
#include "screens/lists/level_up_list_mane.h"

class SkillKakeraGraMan;

/// The list of the hero's level and the twelve upgrades.
class ListHeroContentMane : public LevelUpListMane {
public:
    /// The contents from top to bottom.
    static constexpr auto contentZyunban = std::to_array<int>({
        ContentId::Hero,
        ContentId::Summon,
        ContentId::Seal,
        ContentId::AutoSeal,
        ContentId::Berserker,
        ContentId::Training,
        ContentId::PowerUp,
        ContentId::Fame,
        ContentId::Doping,
        ContentId::GoldRain,
        ContentId::Warp,
        ContentId::UltimateSummon,
        ContentId::AnotherWorld,
    });

    /// Set by the scene.
    SkillKakeraGraMan* skillKakeraGraMane = nullptr;

    void setContentList(std::span<UIScrollContent* const> rows) override;
    void itemUpdate(UIScrollContent& content, int listID, int index) override;

    /// Opens the automatic seal's window.
    void onZitouHuinOption() const;

private:
    [[nodiscard]] HeroListContent& part(int listID) const override;
    [[nodiscard]] int levelOf(int listID) const override;
    [[nodiscard]] BulkSteps bulkStepsAt(int level) const override { return BulkSteps::ofHero(level); }
    void showCurrent(int listID) override;
    void showPreview(int listID) override;
    void lvUpButtonUpd2(int listID) override;
    void lvup(int listID) override;
    bool lvupXX(int listID, int times) override;

    // The position is checked: 0 gives Hero and 12 gives AnotherWorld, while anything outside the
    // thirteen entries throws instead of reading past the table.
    [[nodiscard]] int contentOf(int listID) const { return contentZyunban.at(indexOf(listID)); }
    void offerUpgrade(int listID, const SkillParame& upgrade, bool affordable) const;
    void buyUpgrade(int listID);
    void startReset() const;
};
