/*
 * Compares the trace of a reset with two known good ones and mails any other, together with the
 * drop table's trace. The comparison is exact, so a change to the letters or order of the traced
 * steps needs the same change in kNormalTraces.
 */
#include "play/economy/reset_reporter.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "save/vault/vault_load.h"
#include "save/verasion_mana.h"
#include "serverlink/http/vkr_url.h"
#include "serverlink/http/www_mana.h"
#include "serverlink/identity/get_mid_mana.h"
#include "serverlink/info/support_mail.h"

namespace {

constexpr std::string_view kReportedKey = "irana/errorCheck169dict";

/// Without and with the soldier levels that items grant.
constexpr std::array<std::string_view, 2> kNormalTraces{
    "Ye1234ef1fg1g2g3g412345abcdef678g5hhiiXJabciJl1lnnWk123kVU12T",
    "Ye1234ef1fg1g2g3g412345abcdef678g5hhiiXJabcdefghiJl1lnnWk123kVU12T",
};

}  // namespace

bool ResetReporter::isNormal(std::string_view trace) {
    return std::ranges::find(kNormalTraces, trace) != kNormalTraces.end();
}

void ResetReporter::check(const std::string& trace, std::string_view dropTableTrace, bool completed) {
    // The order matters: a normal trace leaves before remember, so it is neither stored nor
    // mailed.
    if (isNormal(trace) || !remember(trace)) return;

    const platform::Fields form = SupportMail::form(
        fmt::format("Quenvaleリセットバグ,{}:A,{}", trace.size(), VerasionMana::currentVarInt),
        fmt::format("\n{}\n{}{}", trace, dropTableTrace, completed ? "" : "\nError"), GetMIDMana::inst->GetMID(false));
    WWWMana::inst->POST({}, VKRURL::url_SendMail.url(), form, BomIssue::None);
}

bool ResetReporter::remember(const std::string& trace) {
    if (!errorCheckCount) errorCheckCount = VaultLoad::LoadDict<std::string, int>(kReportedKey);
    // The value stays 1 and is no counter; only the presence of the key matters.
    if (!errorCheckCount->try_emplace(trace, 1).second) return false;
    // Stored before the mail is posted, so a trace is not sent again even when the post fails.
    VaultLoad::Save(*errorCheckCount, kReportedKey);
    return true;
}
