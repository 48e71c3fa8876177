/*
 * Builds the credits as one string of two sections, each a translated heading above a white body,
 * and writes it to a single label. Every size is a percentage tag, so Size(140, "x") gives
 * "<size=140%>x</size>".
 */
#include "screens/options/option_credit_mana.h"

#include <fmt/format.h>

#include "foundation/text/l.h"
#include "platform/text/label.h"

void Option_CreditMana::Open() const {
    const auto section = [](const std::string& heading, const std::string& body) {
        return fmt::format("{}{}<color=#FFF>{}</color>", heading, Size(30, "\n\n"), body);
    };
    setumei->setText(section(Size(140, L::gRtx("作者")), Size(120, L::gRtx("クレジット作者"))) + "\n\n" +
                     section(Size(132, L::gRtx("素材")), L::gRtx("クレジット素材")));
}

std::string Option_CreditMana::Size(int percent, std::string_view text) {
    return fmt::format("<size={}%>{}</size>", percent, text);
}
