/*
 * Chooses the way to sign in: with a last account it calls signIn directly, otherwise it tries
 * silently and falls back to signIn when that fails.
 */
#include "online/backup/sine_in_vkr.h"

using platform::SavedGames;

void SineIn_VKR::playServiceConnect_SetCompFunc(const OnDone& success, const OnError& failure) {
    if (SavedGames::inst->hasLastAccount()) {
        SignInNoSilent(success, failure);
    } else {
        SignInFlow(success, failure);
    }
}

void SineIn_VKR::SignInNoSilent(const OnDone& success, const OnError& failure) {
    SavedGames::inst->signIn(success, failure);
}

void SineIn_VKR::SignInFlow(const OnDone& success, const OnError& failure) {
    // The callbacks are captured by copy, since the references may be gone when the answer comes.
    SavedGames::inst->signInSilently(success, [=](const SavedGames::Error&) { SignInNoSilent(success, failure); });
}
