/*
 * Turns the skill names of the table into numbers and answers questions about them and the saved
 * levels. `dataLoad_dataRefactoring` has to run first: until then no kind has an entry, so
 * `GetSkillMaxTimes` throws and `GetLV` gives 0.
 */
#include "play/units/soldier_skill_mana.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"
#include "save/records/data_v_iro7.h"

namespace {

/// So many cells of a row count even when they are empty.
constexpr std::size_t kFixedSkills = 2;

std::vector<int> skillNumbers(const Table_My2::Param& row) {
    std::vector<int> numbers;
    for (const std::string_view name : row.skills()) {
        const int number = SoldierSkillMana::GetSkillNum(name);
        // An empty or unknown name in the first two cells keeps its place as a negative number;
        // later, the first such cell ends the row. Two names, a gap and another name therefore
        // give two numbers.
        if (number < 0 && numbers.size() >= kFixedSkills) break;
        numbers.push_back(number);
    }
    return numbers;
}

}  // namespace

void SoldierSkillMana::dataLoad_dataRefactoring() {
    if (std::exchange(dataLoad_dataRefactoringOK, true)) return;

    soldierSkillLVList = VKRArray::DictIntLInt_FromStr(DataVIro7::inst().solSkillLVStr);
    soldierData2A.resize(tableMy2->param.size());
    for (const Table_My2::Param& row : tableMy2->param) {
        // Rows with a negative ID are passed over. The others go by ID, not by row order, and an
        // ID not below the number of rows throws.
        if (row.ID >= 0) soldierData2A.at(row.ID) = {.type = row.Type, .skillList = skillNumbers(row)};
    }
}

int SoldierSkillMana::GetSkillNum(std::string_view name) {
    if (name.empty()) return kNoSkill;
    const auto& names = Table_My2::kSkillNames;
    if (const auto match = std::ranges::find(names, name); match != names.end()) {
        return static_cast<int>(match - names.begin()) + 1;
    }
    platform::Log::line("不明なスキルが設定");
    return kUnknownSkill;
}

int SoldierSkillMana::GetSkillMaxTimes(int soldierID) const {
    return static_cast<int>(soldierData2A.at(soldierID).skillList.size());
}

const std::vector<int>* SoldierSkillMana::GetList(int soldierID) const {
    const auto entry = soldierSkillLVList.find(soldierID);
    return entry == soldierSkillLVList.end() ? nullptr : &entry->second;
}

int SoldierSkillMana::GetLV(int soldierID, int skillID) const {
    const std::vector<int>* levels = GetList(soldierID);
    return levels && skillID >= 0 && skillID < std::ssize(*levels) ? (*levels)[skillID] : 0;
}
