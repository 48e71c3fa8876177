/*
 * Turns the game's calls into backend requests, some sent at once and some on a timer. WithInitRun
 * must come first, as it hands over the parts that Login and the later steps use. A successful
 * login creates _BackendOtherMana, whose presence marks the logged-in state. SetData, SetToukei
 * and GetTitleData only mark a timer; onFrame counts the timers down and sends what is due, with
 * content that backendGame makes at that moment.
 */
#include "serverlink/backend/backend_mana.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/debug/debug_mana.h"
#include "foundation/debug/vkr_log.h"

using platform::Fields;

namespace {

constexpr float kPassInterval = 0.8f;
constexpr float kWriteInterval = 30;

}  // namespace

void BackendMana::WithInitRun(std::unique_ptr<BackendGameExt> game, std::unique_ptr<PlayerIDManaExt> ids) {
    // Both must be in place before Login. The login object keeps a reference to the id store, so
    // the store must not be replaced once a login has started.
    backendGame = std::move(game);
    _PlayerIDMana = std::move(ids);
    setEnabled(true);
    Login();
}

void BackendMana::Login(std::function<void()> compFunc, std::string uuid) {
    if (DebugMana::isOn(&DebugMana::isDisabaleBackend)) return VKRLog::Backend("Backend無効");
    const auto succeeded = [this, compFunc = std::move(compFunc)] {
        onLoggedIn();
        if (compFunc) compFunc();
    };
    try {
        if (!_PlayerIDMana) throw std::logic_error("no id store yet");
        if (!_BackendLoginMana) _BackendLoginMana.emplace(*_PlayerIDMana);
        _BackendLoginMana->Login(succeeded, std::move(uuid), platform::Backend::current().titleId());
    } catch (const std::exception&) {
        VKRLog::Backend("Login 原因不明のエラー", VKRLog::kError);
        // Only an exception leads here; a login that the backend refuses is repeated by
        // BackendLoginMana itself. The reset tells DelayReLogin that no other login has started
        // since.
        _BackendLoginMana.reset();
        DelayReLogin();
    }
}

void BackendMana::DelayReLogin() {
    after(BackendLoginMana::kRetryDelay, [this] {
        if (!_BackendLoginMana) Login();
    });
}

void BackendMana::onLoggedIn() {
    // Comes first, because GetTitleData and GetData do nothing without it. The title data is only
    // scheduled here, and its timer outlives a login: a second login 300 s after a read waits
    // about 900 s more.
    _BackendOtherMana.emplace();
    GetTitleData();
    backendGame->DataInit();
    GetData();
}

void BackendMana::SetUserName(const std::string& name) {
    if (_BackendLoginMana) BackendLoginMana::SetUserName(name);
}

void BackendMana::GetUnixTime(std::function<void(double)> resultAction, std::function<void()> failedAction) {
    GetDataTime([resultAction](VKRTime::DateTime time) { resultAction(VKRTime::ToUnixTime(time)); },
                std::move(failedAction));
}

void BackendMana::GetDataTime(BackendOtherMana::OnTime resultAction, std::function<void()> failedAction) {
    if (IsLogin()) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): IsLogin() tested it.
        inst->_BackendOtherMana->GetTime(std::move(resultAction), std::move(failedAction));
    } else if (failedAction) {
        failedAction();
    }
}

void BackendMana::SetData(std::string_view dataEventID) {
    if (!_BackendOtherMana) return;
    // Repeated requests for an event mark the same entry, so several calls during the wait lead to
    // one write. A new entry's timer starts at 0, which makes it due at the next pass.
    auto write = std::ranges::find(runHash, dataEventID, &ScheduledWrite::dataEventID);
    if (write == runHash.end())
        write = runHash.insert(write, {std::string(dataEventID), {.nextWaitTime = kWriteInterval}});
    write->timer.UpdRunFunc();
}

void BackendMana::GetData() {
    if (_BackendOtherMana) _BackendOtherMana->GetData();
}

void BackendMana::GetData_OnSuccess(const Fields& data) {
    VKRLog::Backend(fmt::format("GetData データ数:{}", data.size()));
    if (data.text(Kinsi) == "1") inst->isKinsiPlayer = true;
}

void BackendMana::GetTitleData() {
    if (_BackendOtherMana) titleDataTimer_.UpdRunFunc();
}

void BackendMana::readTitleData() {
    if (_BackendOtherMana) _BackendOtherMana->GetTitleData(std::bind_front(&BackendMana::TitleData_Success, this));
}

void BackendMana::TitleData_Success(const Fields& titleData) {
    backendGame->SetTitleData(titleData);
}

void BackendMana::SetToukei() {
    if (_BackendOtherMana) statisticsTimer_.UpdRunFunc();
}

void BackendMana::SetEvent(std::string_view eventID) {
    if (_BackendOtherMana)
        _BackendOtherMana->SetEvent(fmt::format("Game_VKR_{}", eventID), backendGame->CreateEvent(eventID));
}

void BackendMana::GetTopRanking(const std::string& toukeiID, int getTimes, BackendOtherMana::OnRanking resultAction,
                                BackendOtherMana::OnError errorAction) {
    if (_BackendOtherMana) _BackendOtherMana->GetTopRanking(toukeiID, getTimes, resultAction, errorAction);
}

void BackendMana::GetMyAroundRanking(const std::string& toukeiID, int getTimes,
                                     BackendOtherMana::OnRanking resultAction, BackendOtherMana::OnError errorAction) {
    if (_BackendOtherMana) _BackendOtherMana->GetMyAroundRanking(toukeiID, getTimes, resultAction, errorAction);
}

void BackendMana::Debug_TestGetTitleData() {
    readTitleData();
}

platform::Task BackendMana::SetToukei_FastTest() {
    // With uploads switched off nothing is sent, so the wait below ends at once unless an earlier
    // update is still out.
    if (_BackendOtherMana) _BackendOtherMana->SetToukei(backendGame->CreateToukei());
    while (BackendOtherMana::IsPlayingToukei) co_await platform::nextFrame();
}

void BackendMana::GetToukei_Test() {
    if (_BackendOtherMana) backendGame->RankingTest();
}

void BackendMana::SetEvent_Test() {
    if (_BackendOtherMana) backendGame->EventTest();
}

void BackendMana::SetData_Test() {
    if (_BackendOtherMana) backendGame->DataTest();
}

bool BackendMana::RunTimer::UpdRunCheck(float dtime) {
    // Counts on without a request too, and may go below zero. After a run with a wait of 30, a
    // request at 10 s runs at the first pass after 30 s, and one at 40 s at the next pass.
    timer -= dtime;
    if (!isRun || timer > 0) return false;
    timer = nextWaitTime;
    isRun = false;
    return true;
}

void BackendMana::onFrame() {
    if (isUPDStop) return;
    sumTime1 += platform::Clock::realFrameTime();
    if (sumTime1 > kPassInterval) UPD_SetData(std::exchange(sumTime1, 0));

    sumTime2 += platform::Clock::realFrameTime();
    if (sumTime2 > kPassInterval) {
        const float dtime = std::exchange(sumTime2, 0);
        UPD_SetToukei(dtime);
        UPD_TitleData(dtime);
    }
}

void BackendMana::UPD_SetData(float dtime) {
    if (!_BackendOtherMana) return;
    for (auto& [dataEventID, timer] : runHash) {
        // Tested before UpdRunCheck, which would clear the request although SetData drops it while
        // a write is out. The entries from here on do not count this pass's time, so their wait
        // grows. CreateData runs inside this loop and must not schedule a new event, as the insert
        // can invalidate the iteration.
        if (BackendOtherMana::IsPlayingSetData) return;
        if (timer.UpdRunCheck(dtime)) _BackendOtherMana->SetData(backendGame->CreateData(dataEventID));
    }
}

void BackendMana::UPD_SetToukei(float dtime) {
    if (statisticsTimer_.UpdRunCheck(dtime) && _BackendOtherMana)
        _BackendOtherMana->SetToukei(backendGame->CreateToukei());
}

void BackendMana::UPD_TitleData(float dtime) {
    // The flag is tested first, so a request made during a read stays marked, and the timer stands
    // still until the answer.
    if (!BackendOtherMana::IsPlayingGetTitleData && titleDataTimer_.UpdRunCheck(dtime)) readTitleData();
}
