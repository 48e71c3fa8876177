/*
 * Reads the option afresh on each call, so changes apply immediately.
 */
#include "screens/lists/level_steps.h"

#include "save/records/data_v_iro_iranai.h"

bool isDirectLevelUp() {
    return DataVIroIranai::Inst().LVUPButtonType == 1;
}
