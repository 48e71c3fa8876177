/*
 * Posts the encoded backup to the game's server and fetches it again, with both requests built on
 * slotForm so that they name the same slot. A reply arrives as a pointer to its fields, null on
 * failure, and is turned into a state of the view. The view is captured by reference and has to
 * outlive the reply.
 */
#include "online/backup/own_server_backup.h"

#include "foundation/device/system_data.h"
#include "online/backup/cloud_save_load_view_mana.h"
#include "save/verasion_mana.h"
#include "serverlink/http/vkr_url.h"
#include "serverlink/http/www_mana.h"

using platform::Fields;
using State = CloudSaveLoadViewMana::State;

namespace {

Fields slotForm(const Endpoint& endpoint) {
    Fields form = endpoint.form();
    form.set("s_mail", "player@quenvale.invalid");
    form.set("s_gid", "1111");
    form.set("s_id", "3");
    return form;
}

}  // namespace

void SavePHP::send(const std::string& encoded, CloudSaveLoadViewMana& view) {
    Fields form = slotForm(VKRURL::url_Save);
    form.set("s_var", VerasionMana::currentVarInt);
    form.set("s_os", SystemData::GetOSStr());
    form.set("s_mdata", encoded);
    const auto receive = [&view](const Fields* reply) { view.saveState(reply ? State::Succeeded : State::Failed); };
    WWWMana::inst->POST(receive, VKRURL::url_Save.url(), form, BomIssue::EveryKey);
}

void LoadPHP::fetch(std::function<void(const std::string&)> completion, CloudSaveLoadViewMana& view) {
    const auto receive = [&view, completion = std::move(completion)](const Fields* reply) {
        if (!reply) return view.loadState(State::Failed);
        // A successful fetch reports no state itself: completion takes over the text, and with it
        // the duty to end the wall.
        if (const auto encoded = reply->text("sdata")) return completion(*encoded);
        view.loadState(State::NoBackup);
    };
    WWWMana::inst->POST(receive, VKRURL::url_Load.url(), slotForm(VKRURL::url_Load), BomIssue::EveryKey);
}
