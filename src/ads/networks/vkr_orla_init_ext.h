#pragma once

#include <atomic>
#include <memory>
#include <string>

/// The first ad network's account: its application and ad-unit ids, and whether its SDK is ready for requests.
class VKROrlaInitExt {
public:
    virtual ~VKROrlaInitExt() = default;

    /// For the log.
    [[nodiscard]] virtual std::string name() const = 0;
    [[nodiscard]] virtual std::string GetAPPID() const = 0;
    [[nodiscard]] virtual std::string GetBanner() const = 0;
    [[nodiscard]] virtual std::string GetInterstitial() const = 0;
    [[nodiscard]] virtual std::string GetReward() const = 0;

    /// Starts the SDK, once. False, starting nothing, while the application id is empty.
    bool OrlaInit();

    [[nodiscard]] bool isInitSuccess() const { return *IsInitSuccess; }
    /// Five seconds of real time have passed since the start was asked for.
    [[nodiscard]] bool isInitSec5() const;
    /// Every ad waits for the SDK, but no more than five seconds.
    [[nodiscard]] bool isReadyToRequest() const { return isInitSuccess() || isInitSec5(); }

private:
    bool IsInit = false;
    /// Shared with the SDK's callback, which may come on any thread and after this object has gone.
    std::shared_ptr<std::atomic<bool>> IsInitSuccess = std::make_shared<std::atomic<bool>>(false);
    double initRequestedAt = 0;
};

/// The production account, from the settings.
class VKROrlaInit final : public VKROrlaInitExt {
public:
    [[nodiscard]] std::string name() const override { return "本番"; }
    [[nodiscard]] std::string GetAPPID() const override;
    [[nodiscard]] std::string GetBanner() const override;
    [[nodiscard]] std::string GetInterstitial() const override;
    [[nodiscard]] std::string GetReward() const override;
};
