/*
 * Fills the numeric fields of a content record and returns the record itself for chaining; the
 * texts and backColor keep their values.
 */
#include "progression/stats/skill_parame.h"

SkillParame& SkillParame::setPrame(int contentID, int lv, float i1, float i2, const BigDoubleVKR& coin, int zyoukeni1,
                                   int maxlv) {
    this->contentID = contentID;
    this->lv = lv;
    this->i1 = i1;
    this->i2 = i2;
    this->zyoukeni1 = zyoukeni1;
    this->maxlv = maxlv;
    coinNextCost.set(coin).floor();
    return *this;
}
