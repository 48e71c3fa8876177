#pragma once

#include <string_view>
#include <vector>

#include "foundation/util/vkr_array.h"
#include "platform/scene/component.h"
#include "progression/tables/table_my2.h"
#include "save/save_data_v_iro_mana.h"

/// A soldier kind's row of the skill table, with the names turned into numbers.
struct MY2Data {
    int type = 0;
    std::vector<int> skillList;
};

/// The skills of each soldier kind and their saved levels. The details window shows them; they have no effect on play.
class SoldierSkillMana : public platform::Component, public SaveMigration {
public:
    static constexpr int kNoSkill = -1;
    static constexpr int kUnknownSkill = -2;

    // Set by the scene.
    const Table_My2* tableMy2 = nullptr;

    /// By soldier kind.
    std::vector<MY2Data> soldierData2A;

    /// Reads the table and the saved levels, the first time only.
    void dataLoad_dataRefactoring() override;

    /// From 1, or one of the two constants above.
    [[nodiscard]] static int GetSkillNum(std::string_view name);
    /// How many skills the kind has.
    [[nodiscard]] int GetSkillMaxTimes(int soldierID) const;
    [[nodiscard]] const Table_My2::Param& GetMy2Data(int soldierID) const { return tableMy2->param.at(soldierID + 1); }

    /// The kind's saved levels; null when there are none.
    [[nodiscard]] const std::vector<int>* GetList(int soldierID) const;
    /// `skillID` is a position in the kind's list. 0 where no level is saved.
    [[nodiscard]] int GetLV(int soldierID, int skillID) const;

private:
    VKRArray::KeyedLists soldierSkillLVList;
    bool dataLoad_dataRefactoringOK = false;
};
