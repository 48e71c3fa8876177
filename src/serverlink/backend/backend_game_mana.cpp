/*
 * Supplies the game's side of the backend: which user data goes with which event, when progress is
 * written, and how title data becomes settings. AsyncSetInst hands BackendMana an instance of this
 * class, and DataInit, run after a login, writes the first data and starts the timer that UPD
 * counts down. CreateData then picks the fields by the event's name. TempUUID keeps the ID from
 * setup, so that IfLogin can notice a change.
 */
#include "serverlink/backend/backend_game_mana.h"

#include <fmt/format.h>

#include "foundation/device/system_data.h"
#include "foundation/text/l.h"
#include "foundation/text/vkr_str.h"
#include "platform/host/device.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "serverlink/backend/backend_mana.h"
#include "serverlink/backend/backend_player_id_mana.h"
#include "serverlink/backend/title_net_stting_data_base.h"
#include "serverlink/identity/get_mid_mana.h"
#include "serverlink/identity/get_nid_mana.h"
#include "serverlink/identity/player_id_mana.h"
#include "serverlink/play_loop.h"

using platform::Fields;
using platform::Json;
using platform::Task;

namespace {

// In seconds, so progress goes out at most every five minutes once the first delay has passed.
constexpr float kGameWriteInterval = 300;
constexpr int kLongestVersionList = 10000;

// AD is read back as a single record and VerUP as a list, and the isArray flags must agree with
// that.
TitleNetSttingDataBase<BackendGameMana::AD> adData("AD", /*isArray=*/false);
TitleNetSttingDataBase<BackendGameMana::VerUP> versionData("VerUP", /*isArray=*/true);

/// Keeps a login out of the busy frames that follow a change of screen.
Task letTheSceneSettle() {
    constexpr int kFrames = 11;
    constexpr double kSeconds = 0.5;
    // The two waits add up. At 60 frames a second the frames take about 0.18 seconds, 0.68 in all;
    // at 10 they take 1.1, so a slow device gets more time.
    for (int frame = 0; frame < kFrames; ++frame) co_await platform::nextFrame();
    co_await platform::seconds(kSeconds);
}

Fields playerIds() {
    Fields data;
    // The MID is left out until it is there; the other two IDs are set in any case.
    if (GetMIDMana::inst->IsGet()) data.set("MID", GetMIDMana::inst->GetMIDStr());
    data.set("NID", GetNIDMana::inst->GetNIDStr());
    data.set("ID", PlayerIDMana::GetID());
    return data;
}

Fields deviceFacts() {
    return {
        {"Sys", fmt::format("[{},LanDevice:{},LanSelect:{}]", SystemData::GetOSInfo(),
                            platform::nameOf(platform::Device::language()), L::GetContryStr())},
        {"Sys2", SystemData::GetDeviceName()},
        {"VerList", VKRStr::MaxSubstring(DataVIro81::inst().versionStr, kLongestVersionList)},
    };
}

Fields progress() {
    Fields data;
    data.set("BestFloor", DataVIro81Wrapper::bestFloor());
    data.set("BestFloorSum", DataVIro81Wrapper::bestFloorSum());
    data.set("ItemLVSum", DataVIro81Wrapper::itemLvSum());
    return data;
}

// A field that gives no int32 becomes 0, so an incomplete record still loads, but its readers
// cannot tell a missing field from a real 0.
int integerIn(const Json& record, std::string_view field) {
    return record[field].int32().value_or(0);
}

}  // namespace

// Returns while the setup is still waiting, so callers cannot count on BackendMana being ready
// afterwards.
void BackendGameMana::SetInst() {
    platform::run(AsyncSetInst());
}

Task BackendGameMana::AsyncSetInst() {
    co_await letTheSceneSettle();
    while (!BackendMana::inst) co_await platform::nextFrame();
    // Taken after the waits, just before the setup, so it is the ID that the save holds at that
    // moment.
    TempUUID = DataVIro81::inst().UUID;
    BackendMana::inst->WithInitRun(std::make_unique<BackendGameMana>(), std::make_unique<BackendPlayerIDMana>());
}

void BackendGameMana::IfLogin() {
    VKRLog::Backend("IfLogin:待機");
    const std::string& customId = DataVIro81::inst().UUID;
    // Does nothing before the setup has noted an ID, while the save has none, or when both are
    // equal. If "A" was noted and the save now holds "B", a new login starts.
    if (!TempUUID.empty() && !customId.empty() && customId != TempUUID) platform::run(loginAgain());
}

Task BackendGameMana::loginAgain() {
    // Lets the login under way finish first, so that the second does not overlap it.
    co_await platform::until(BackendMana::IsLogin);
    co_await letTheSceneSettle();
    VKRLog::Backend("IfLogin:実行");
    BackendMana::inst->Login();
}

// Each login writes the Init data again and restarts the countdown, but UPD is registered only
// once; registered twice, it would take off the frame time twice and write too often. While there
// is no PlayLoop, listening_ stays false, so a later login tries again.
void BackendGameMana::DataInit() {
    BackendMana::inst->SetData(DataEventID::Init);
    GameIntervalTiemr = kFirstGameWriteDelay;
    if (PlayLoop::inst && !std::exchange(listening_, true)) PlayLoop::inst->addUPDAction({this, &BackendGameMana::UPD});
}

void BackendGameMana::UPD() {
    GameIntervalTiemr -= platform::Clock::frameTime();
    if (GameIntervalTiemr > 0) return;
    // Reset before the check of the game's state: if play has not started when the time is up,
    // that write is skipped and the next chance comes 300 seconds later.
    GameIntervalTiemr = kGameWriteInterval;
    if (PlayLoop::inst->gameStartOn()) BackendMana::inst->SetData(DataEventID::Game);
}

// An event with none of these names gets empty fields, which means that nothing is written.
Fields BackendGameMana::CreateData(std::string_view dataEventID) {
    if (dataEventID == DataEventID::TitleStart) return playerIds();
    if (dataEventID == DataEventID::Init) return deviceFacts();
    if (dataEventID == DataEventID::Game) return progress();
    return {};
}

// The flag is the current time as a whole number, read anew on each call.
std::int64_t BackendGameMana::GetBackUpFlag() const {
    return static_cast<std::int64_t>(VKRTime::GetNowTime());
}

void BackendGameMana::EventTest() {
    BackendMana::inst->SetEvent(EventID::Non);
}

void BackendGameMana::DataTest() {
    BackendMana::inst->SetData(DataEventID::Non);
}

// Both settings receive the same title data. GetSetting on either reads from what was stored here.
void BackendGameMana::SetTitleData(const Fields& titleData) {
    AD::SetSaveInst(titleData);
    VerUP::SetSaveInst(titleData);
}

std::optional<BackendGameMana::AD> BackendGameMana::AD::GetSetting() {
    return adData.GetNetSttingData();
}

void BackendGameMana::AD::SetSaveInst(const Fields& titleData) {
    adData.SetData(titleData);
}

std::optional<BackendGameMana::AD> BackendGameMana::AD::fromJson(const Json& json) {
    // Only a value that is no object is refused. An empty object gives a record with 0 in every
    // field.
    if (!json.isObject()) return std::nullopt;
    return AD{.Reward_Orla = integerIn(json, "Reward_Orla"),
              .Reward_ZEB = integerIn(json, "Reward_ZEB"),
              .Banner_Orla = integerIn(json, "Banner_Orla"),
              .Banner_Pim = integerIn(json, "Banner_Pim"),
              .Banner_Apbn = integerIn(json, "Banner_Apbn"),
              .ChangeReward = integerIn(json, "ChangeReward")};
}

std::string BackendGameMana::AD::ToString() const {
    return fmt::format("{},{},{},{},{},ChangeReward:{}", Reward_Orla, Reward_ZEB, Banner_Orla, Banner_Pim, Banner_Apbn,
                       ChangeReward);
}

std::optional<std::vector<BackendGameMana::VerUP>> BackendGameMana::VerUP::GetSetting() {
    return versionData.GetNetSttingDatas();
}

void BackendGameMana::VerUP::SetSaveInst(const Fields& titleData) {
    versionData.SetData(titleData);
}

std::optional<BackendGameMana::VerUP> BackendGameMana::VerUP::fromJson(const Json& json) {
    if (!json.isObject()) return std::nullopt;
    // CheckUnixTime is read as a plain number, not through integerIn, because seconds since 1970
    // outgrow an int32 in 2038.
    return VerUP{.Batu = integerIn(json, "Batu"),
                 .TargetVer = integerIn(json, "TargetVer"),
                 .NewVer = integerIn(json, "NewVer"),
                 .CheckUnixTime = json["CheckUnixTime"].number().value_or(0),
                 .Android_Ver = integerIn(json, "Android_Ver"),
                 .IOS_Ver = integerIn(json, "IOS_Ver"),
                 .IOSCH = integerIn(json, "IOSCH")};
}

// Gives the first three fields only; CheckUnixTime and the fields for the platforms do not appear.
std::string BackendGameMana::VerUP::ToString() const {
    return fmt::format("Batu:{},TargetVer:{},NewVer:{}", Batu, TargetVer, NewVer);
}
