/*
 * Writes the text for each key into its label, then disables itself.
 */
#include "screens/widgets/first_l.h"

#include "foundation/text/l.h"
#include "platform/text/label.h"

void FirstL::onStart() {
    // Labels or keys without a partner are skipped.
    for (std::size_t i = 0; i < std::min(texts.size(), ls.size()); ++i) texts[i]->setText(L::g(ls[i]));
    if (!l.empty()) text->setText(L::g(l));
    setEnabled(false);
}
