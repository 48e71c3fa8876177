/*
 * Drives backup and restore from the title screen of a launched game. Some tests build a Backup in
 * memory, turn it into text with write() and encode(), and pass it to loadComp() as if a download
 * had just ended; others go through the menu and the network. In the menu "first" backs up and
 * "second" restores, while in the confirmation that follows "first" means go ahead. Outcomes are
 * read from the messages on screen, the saved records and whether the title still leads into play.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "foundation/text/l.h"
#include "online/backup/cloud_save_load_mana.h"
#include "online/backup/data_str_save_load.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "serverlink/identity/get_mid_mana.h"
#include "serverlink/identity/player_id_mana.h"
#include "support/running_game.h"

namespace {

using Codec = DataStrSaveLoad;

class Backups : public RunningGame {
protected:
    // Stops at the title without starting play, because expectPlayable() taps START itself.
    Backups() { run("launch\n wait 3.5"); }

    /// Another player's game, with their ids: floor 321 at best, 77 crystals, and item 5 at level 9.
    static Backup other() {
        // Starting from this device's own backup keeps the fields not set below at valid lengths,
        // so a test that spoils one of them knows what the refusal is about.
        Backup backup = Backup::ofThisDevice();
        backup.pto15[Pto15Slot::kPlayerId] = 123456789012345;
        backup.pto15[Pto15Slot::kMid] = 4242;
        backup.UUID = "another player";
        backup.BackendID = "ANOTHER";
        backup.gei[GeiSlot::kBestFloorEver] = 321;
        backup.bfo25[Bfo25Slot::kCrystals] = 77;
        backup.itemID[0] = 5;
        // itemLV is indexed by item number while itemID lists item numbers, so this is the level
        // of the item entered one line up.
        backup.itemLV[5] = 9;
        return backup;
    }

    void arrive(const std::string& encoded) { find<CloudSaveLoadMana>().loadComp(encoded); }
    void arrive(const Backup& backup) { arrive(Codec::encode(Codec::write(backup))); }

    void ask(const std::string& which) { run("tap \"backup button\"\n wait 1\n tap \"" + which + "\"\n wait 0.3"); }
    void transfer(const std::string& which) {
        ask(which);
        run("tap \"first\"\n wait 1.5");
    }

    /// The title still leads into the game.
    void expectPlayable() { run("tap 270 500\n wait 1.5\n expect-no \"START\""); }
};

TEST_F(Backups, TheTextKeepsEveryValueAndPadsWhatOlderOnesLack) {
    Backup backup = other();
    // The comma in this value also separates the fields of the text, so it has to survive inside
    // the quotes.
    backup.versionStr = "2.0.0,2.0.9";
    backup.coinRuikeiExp.set(1.5e300);
    const std::string text = Codec::write(backup);
    // Text is compared with text, so a field that write() puts out but read() loses shows up as a
    // difference.
    EXPECT_EQ(Codec::write(Codec::read(Codec::kaitou(Codec::encode(text)))), text);
    EXPECT_EQ(Codec::getStr(text, "varStr"), "2.0.0,2.0.9");
    EXPECT_TRUE(text.ends_with(",dataL:11,"));

    // Imitates an older backup with two emptied fields and a shortened one. Reading has to fill
    // them up; nidA, for one, comes back as four zeros.
    backup.startTime = backup.nidA = {};
    backup.sin50.resize(3);
    const Backup older = Codec::read(Codec::write(backup));
    EXPECT_TRUE(older.isSound(62));
    EXPECT_THAT(older.nidA, testing::ElementsAre(0, 0, 0, 0));
}

TEST_F(Backups, ARestoreShowsTheBestFloorEverAndTakesOverTheIdentity) {
    arrive(other());
    run("wait 0.3\n expect \": 321\"\n tap \"first\"\n expect \"has been restored\"");
    EXPECT_EQ(run("get viroD73?tag=itemLV")["value"].items()[5], 9);
    EXPECT_EQ(run("get bb/v303s?tag=itemLV")["value"].items()[5], 9);
    // The ID travels in a slot of doubles. It is below 2^53, so it comes back exact to the last
    // digit.
    EXPECT_EQ(PlayerIDMana::GetID(), 123456789012345);
    EXPECT_EQ(GetMIDMana::inst->GetMID(false), 4242);
    // The backend logs in as that player once play starts.
    run("expect viroD81?tag=UUID \"another player\"\n expect viroD81?tag=BackendID \"ANOTHER\"");

    run("back");
    ask("second");
    run("expect \"only a short while ago\"\n back");
    expectPlayable();
    EXPECT_EQ(DataVIro81Wrapper::crystalBfo25(), 77);
}

TEST_F(Backups, ABadBackupIsRefusedBeforeThePreview) {
    const std::string plain = Codec::write(other());
    const std::string encoded = Codec::encode(plain);
    const auto changed = [](void (*change)(Backup&)) {
        Backup backup = other();
        change(backup);
        return Codec::encode(Codec::write(backup));
    };

    // Covers wrong lengths, item numbers out of range, a duplicate (itemID[0] is 5 already), an
    // infinite and two huge floors, coin fields placed ahead of the good text, and a text padded
    // by 1 MiB.
    std::vector<std::string> bad{
        changed([](Backup& b) { b.pto15.pop_back(); }),
        changed([](Backup& b) { b.itemLV.resize(10); }),
        changed([](Backup& b) { b.itemID[1] = 199; }),
        changed([](Backup& b) { b.itemID[1] = -2; }),
        changed([](Backup& b) { b.itemID[1] = 5; }),
        changed([](Backup& b) { b.gei[3] = std::numeric_limits<double>::infinity(); }),
        changed([](Backup& b) { b.gei[GeiSlot::kBestFloorEver] = 1e12; }),
        changed([](Backup& b) { b.gei[GeiSlot::kBestItemFloorEver] = 1e300; }),
        Codec::encode(",coin:[1,-7,1]" + plain),
        Codec::encode(",coin1:[1,7,8,0]" + plain),
        Codec::encode(plain + std::string(1 << 20, ' ')),
    };
    // The first cut takes just the final comma after "dataL:11", and even that loss must be
    // noticed.
    for (std::size_t cut = 1; cut < plain.size(); cut += 97)
        bad.push_back(Codec::encode(plain.substr(0, plain.size() - cut)));
    // At positions 4, 27, 50 and so on, the encoded text is once broken off and once given a wrong
    // character at unchanged length.
    for (std::size_t at = 4; at + 16 < encoded.size(); at += 23) {
        bad.push_back(encoded.substr(0, at));
        bad.push_back(encoded.substr(0, at) + "!" + encoded.substr(at + 1));
    }

    for (const std::string& backup : bad) {
        arrive(backup);
        run("expect \"is damaged\"\n back");
    }
    // Item 5 would be at level 9 here if one of the refused backups had been applied.
    EXPECT_EQ(DataVIro73::inst().itemLV[5], 0);
    expectPlayable();
}

TEST_F(Backups, ANewerGamesBackupAsksForAnUpdateEvenWhenItCannotBeRead) {
    // The pto field cannot be read, so the version has to decide before the rest of the text can
    // be called damaged.
    arrive(Codec::encode(",varStr:'2.0.9,2.1.0',pto:[?],"));
    EXPECT_TRUE(game.shows(L::g("アプデして")));
}

TEST_F(Backups, ARestoreOntoAFullDiskFailsAndChangesNothing) {
    arrive(other());
    // The disk fills up after the backup has arrived but before the confirmation, so it is the
    // writing of the records that fails.
    run("disk full\n wait 0.3\n tap \"first\"\n expect \"restore failed\"\n disk ok\n back\n wait 3");
    EXPECT_EQ(run("get viroD73?tag=itemLV")["value"].items()[5], 0);
    expectPlayable();
}

TEST_F(Backups, AreSpacedOutByTheNetworkClock) {
    transfer("first");
    // Refused after 2990 s and offered about 20 s later, which puts the limit near 3000 s.
    run("expect \"is complete\"\n back\n sleep 2990");
    ask("first");
    run("expect \"only a short while ago\"\n back\n sleep 20");
    ask("first");
    run("expect \"will be backed up\"\n back\n sleep 500\n skew 400\n tap \"backup button\"\n wait 1\n expect \"Error "
        "910\"");
}

TEST_F(Backups, EveryFailureEndsInAMessageAndFreesTheTitle) {
    transfer("second");
    run("expect \"restore failed\"\n back");

    std::ofstream(folder.path() / "saved-games/torn.snapshot") << "{\"title\":";
    transfer("second");
    run("expect \"Error 912\"\n back");

    ask("first");
    // The network goes away between the question and the answer, so the failure comes from signing
    // in and not from the menu's own check.
    run("net off\n tap \"first\"\n wait 1.5\n expect \"Could not sign in\"\n back");
    run("sleep 600\n tap \"backup button\"\n wait 2\n expect \"Error 910\"\n wait 0.3\n tap \"close\"");
    expectPlayable();
}

TEST_F(Backups, TheOwnServerKeepsOneToo) {
    const auto viaServer = [this](const std::string& which) {
        find<CloudSaveLoadMana>().backupButtonONPHP();
        run("wait 0.3\n tap \"" + which + "\"\n wait 0.3\n tap \"first\"\n wait 1.5");
    };
    viaServer("second");
    run("expect \"There is no backup\"\n back");
    viaServer("first");
    run("expect \"is complete\"\n back");
    viaServer("second");
    run("expect \"--- This device ---\"");
}

}  // namespace
