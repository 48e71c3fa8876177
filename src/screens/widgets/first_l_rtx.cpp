/*
 * Looks up each key in its sheet, fills its label, then disables itself.
 */
#include "screens/widgets/first_l_rtx.h"

#include "foundation/text/l.h"
#include "platform/text/label.h"

void FirstL_Rtx::onStart() {
    for (const auto& [key, label, mode] : textsRtx) label->setText(L::getStr_FirstL_Rtx(key, mode));
    setEnabled(false);
}
