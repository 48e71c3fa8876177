#pragma once

#include "screens/lists/level_up_list_mane.h"
#include "screens/lists/soldier_list_content.h"

class HeroGraMane;
class SoldierDetailWindow;

/// The list of the soldier kinds: those owned, the one for hire, and a glimpse of the one after it.
class ListSoldierContentMane : public LevelUpListMane {
public:
    // Set by the scene.
    HeroGraMane* heroGraMane = nullptr;
    SoldierDetailWindow* soldierDetailWindow = nullptr;

    void setContentList(std::span<UIScrollContent* const> rows) override;
    void itemUpdate(UIScrollContent& content, int listID, int myid) override;

    /// Limits the list to the kinds that the player may see.
    void seigen();
    /// Sets the spawn gauges. Both lists are by kind.
    void myTimeUpdate(std::span<const float> myTime, std::span<const float> myTimeMax) const;

private:
    /// Items can grant kinds while the list is closed.
    void onEnable() override { seigen(); }

    [[nodiscard]] SoldierListContent& part(int listID) const override;
    [[nodiscard]] int levelOf(int listID) const override;
    [[nodiscard]] BulkSteps bulkStepsAt(int level) const override { return BulkSteps::ofSoldier(level); }
    void showCurrent(int listID) override;
    void showPreview(int listID) override;
    void lvUpButtonUpd2(int listID) override;
    bool lvupXX(int listID, int times) override;

    [[nodiscard]] bool isTeaser(int kind) const { return kind > seigenID; }
    void buttonOnOffClick(int listID);

    /// The kind that is for hire.
    int seigenID = 0;
};
