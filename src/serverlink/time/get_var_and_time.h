#pragma once

#include "platform/net/fields.h"

class GetTIME;

/// The request that brings the network time together with the servers' demand for an update.
class GetVarAndTime {
public:
    explicit GetVarAndTime(GetTIME& getTIME) : getTIME(getTIME) {}

    /// True at first, and again 13 minutes of play after the last request.
    [[nodiscard]] bool IsShouldBeExecute() const;
    void VarAndMenteAndTimePOST();

    /// Takes the same data from the server info, which then counts as a request.
    void SetServerInfo_UpdAndTime(double updtime, int updvar, const platform::Fields& dict);

    /// Whether a newer version is demanded, and its time has come.
    [[nodiscard]] bool CheckAppUpd() const;

private:
    void Receive(const platform::Fields* dict);

    GetTIME& getTIME;
    float lastStartTime = -1;
    double updtime = 0;
    int updvar = 0;
};
