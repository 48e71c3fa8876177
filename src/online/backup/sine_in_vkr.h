#pragma once

#include "platform/services/saved_games.h"

/// Signs the player in to the saved-games service, without asking them where that is possible.
struct SineIn_VKR {
    using OnDone = platform::SavedGames::OnDone;
    using OnError = platform::SavedGames::OnError;

    static void playServiceConnect_SetCompFunc(const OnDone& success, const OnError& failure);

private:
    static void SignInNoSilent(const OnDone& success, const OnError& failure);
    static void SignInFlow(const OnDone& success, const OnError& failure);
};
