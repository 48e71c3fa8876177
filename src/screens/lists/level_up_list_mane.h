#pragma once

#include <vector>

#include "screens/lists/extends_list_content_mane.h"
#include "screens/lists/level_steps.h"

class BottomMainListWindowMana;
class LevelUpContent;
class MainParameMana;
class ParameMane;

/// A list whose rows sell levels for coins, and preview the next level while they are pressed.
class LevelUpListMane : public ExtendsListContentMane {
public:
    // Set by the scene.
    ParameMane* parameMane = nullptr;
    MainParameMana* mainParaMana = nullptr;
    BottomMainListWindowMana* bottomMainListWindowMana = nullptr;

    void setContentList(std::span<UIScrollContent* const> rows) override;

    /// Brings every row's buttons up to date with the purse.
    void lvUpButtonUpd();
    /// The options have changed the kind of level-up buttons.
    void AllUpdLVUP10100FromOption() { redrawRows(); }

protected:
    void redrawRows();
    /// What the main button of a unit's row does.
    void buyByMultiplier(int listID);

    [[nodiscard]] virtual LevelUpContent& part(int listID) const = 0;
    [[nodiscard]] virtual int levelOf(int listID) const = 0;
    [[nodiscard]] virtual BulkSteps bulkStepsAt(int level) const = 0;
    virtual void showCurrent(int listID) = 0;
    virtual void showPreview(int listID) = 0;
    virtual void lvUpButtonUpd2(int listID) = 0;
    /// The main button has been clicked while it is enabled.
    virtual void lvup(int listID) { buyByMultiplier(listID); }
    /// Buys up to `times` levels of the row's unit and redraws the list; false when not even one was affordable.
    virtual bool lvupXX(int listID, int times) = 0;

private:
    void onEnable() override { redrawRows(); }
    void onFrame() override;

    void wire(int listID);
    void buttonDown(int listID);
    void buttonUp(int listID);
    void buttonClick(int listID);
    void button10Click(int listID);
    void button100Click(int listID);
    void buyToMultiple(int listID, int step);
    void countDownPreviews(float seconds);

    /// By pooled row, the seconds until a released preview ends.
    std::vector<float> nextStatOffTime;
    float updtime = 0;
    float nextStatOnTime = 0;
};
