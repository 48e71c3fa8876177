/*
 * Reads the soldier skills and checks that the rows line up with the soldier kinds and that each
 * skill name is known.
 */
#include "progression/tables/table_my2.h"

#include <algorithm>

#include "foundation/data/table.h"

Table_My2 Table_My2::load(const std::filesystem::path& file, int soldierKinds) {
    const Table table = Table::load(file);
    Table_My2 data;
    for (const Table::Row& row : table.rows()) {
        const Param kind{row.integer("ID"),  row.integer("Type"), row.text("Skill1"),
                         row.text("Skill2"), row.text("Skill3"),  row.text("Skill4"),
                         row.text("Skill5"), row.text("Skill6"),  row.text("Skill7")};
        // The size is read before this row is added: the first row needs 0 - 1 = -1, the second 0.
        // ssize is signed, so the subtraction can go below zero.
        row.require(kind.ID == std::ssize(data.param) - 1, "ID must count up from -1, the dummy first row");
        // The views point into kind, which outlives this loop.
        for (const std::string_view skill : kind.skills()) {
            row.require(skill.empty() || std::ranges::count(kSkillNames, skill) > 0, "a skill must be a known one");
        }
        data.param.push_back(kind);
    }
    // With 20 kinds there must be 21 rows; fewer would leave k + 1 out of range for the last kind.
    table.require(std::ssize(data.param) == soldierKinds + 1,
                  "there must be the dummy row and one for each soldier kind");
    return data;
}
