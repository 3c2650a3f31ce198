/*
 * Checks the lines that set up one network in wpa_supplicant, and the check on the values that go
 * into them. dialogueLines turns an id and a WifiInfo into an ordered list, where each entry has
 * the text to send and a separate form for the log. checkDialogueValues looks at the same WifiInfo
 * and gives a reason for refusal, or None. The tests compare both forms with exact text, so
 * spacing and order are part of what is fixed here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wifi/WpaDialogue.h"

using namespace WIFINAMESPACE;

namespace {

std::vector<std::string> texts(const std::vector<DialogueLine>& lines) {
    std::vector<std::string> out;
    for (const DialogueLine& l : lines) out.push_back(l.text);
    return out;
}

std::vector<std::string> logged(const std::vector<DialogueLine>& lines) {
    std::vector<std::string> out;
    for (const DialogueLine& l : lines) out.push_back(l.logged);
    return out;
}

WifiInfo network(const QString& ssid, WI_FI_key_mgmt mgmt, const QString& password = {}) {
    WifiInfo info(ssid, mgmt == KeyMgmtNone ? WifiUnlocked : WifiLocked, SignalLevel2, mgmt);
    info.setPassword(password);
    return info;
}

}  // namespace

TEST(WpaDialogue, AnOpenNetworkWritesSixLines) {
    const auto lines = dialogueLines(3, network("Cafe Guest", KeyMgmtNone));
    // The two spaces in "select_network  3" are expected as they stand; tidying them on one side
    // only fails the comparison.
    EXPECT_EQ(texts(lines), (std::vector<std::string>{
                                "set_network 3 ssid \"Cafe Guest\"", "set_network 3 key_mgmt NONE",
                                "save_config", "list_network", "select_network  3", "enable_network 3"}));
    // An open network has no secret, so the log form equals the text sent.
    EXPECT_EQ(logged(lines), texts(lines));
}

TEST(WpaDialogue, APreSharedKeyNeverAdmitsAnOpenNetworkOfItsName) {
    for (WI_FI_key_mgmt mgmt : {KeyMgmtWpa, KeyMgmtWpa2, KeyMgmtMixed}) {
        const auto lines = dialogueLines(7, network("Home", mgmt, "pass phrase 1"));
        // All three modes give the same nine lines. The key_mgmt line lists no NONE, which is what
        // keeps an open network with the same name from being joined.
        EXPECT_EQ(texts(lines),
                  (std::vector<std::string>{
                      "set_network 7 ssid \"Home\"", "set_network 7 psk \"pass phrase 1\"",
                      "set_network 7 key_mgmt WPA-PSK WPA-EAP", "set_network 7 pairwise CCMP TKIP",
                      "set_network 7  group CCMP TKIP WEP104 WEP40", "save_config", "list_network",
                      "select_network  7", "enable_network 7"}));
        // The password never reaches the log.
        EXPECT_EQ(logged(lines)[1], "set_network 7 psk");
        for (const std::string& l : logged(lines)) EXPECT_EQ(l.find("pass phrase"), std::string::npos);
    }
}

TEST(WpaDialogue, AnEapNetworkSendsItsPasswordAsPassword) {
    WifiInfo info = network("Campus", KeyMgmtEap, "campus-pass");
    info.setIdentity("student@example.org");
    info.setEapMothod(EapTtls);
    info.setEapPhase2(Phase2Mschapv2);
    const auto lines = dialogueLines(0, info);
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{
                  "set_network 0 ssid \"Campus\"", "set_network 0 identity \"student@example.org\"",
                  "set_network 0 password \"campus-pass\"", "set_network 0 eap TTLS",
                  "set_network 0 key_mgmt WPA-EAP", "set_network 0 phase2 \"auth=MSCHAPV2\"", "save_config",
                  "list_network", "select_network  0", "enable_network 0"}));
    // The identity is kept out of the log as well as the password.
    for (const std::string& l : logged(lines)) {
        EXPECT_EQ(l.find("campus-pass"), std::string::npos) << l;
        EXPECT_EQ(l.find("student"), std::string::npos) << l;
    }

    // Reuses the same object with a different method and no second phase. The phase2 line stood at
    // index 5, so without it save_config moves up from 6 to 5.
    info.setEapMothod(EapPeap);
    info.setEapPhase2(Phase2None);
    const auto peap = texts(dialogueLines(0, info));
    EXPECT_EQ(peap[3], "set_network 0 eap PEAP");
    EXPECT_EQ(peap[5], "save_config");  // no phase-2 line
}

TEST(WpaDialogue, RefusesValuesThatWouldChangeOrCutALine) {
    // A line break is refused because each line is a command: "Home\nsave_config" would end the
    // ssid line early and begin another. C2 85 is the UTF-8 form of U+0085, a control character
    // beyond ASCII. The accepted lengths 63 and 32 are the longest WPA pass phrase and network
    // name. A double quote inside a value is accepted.
    struct Case {
        QString ssid, password, identity;
        WI_FI_key_mgmt mgmt;
        DialogueRefusal refusal;
    } cases[] = {
        {"Home", "password1", "", KeyMgmtWpa2, DialogueRefusal::None},
        {"Home\nsave_config", "password1", "", KeyMgmtWpa2, DialogueRefusal::ControlCharacter},
        {"Home", "pass\rword1", "", KeyMgmtWpa2, DialogueRefusal::ControlCharacter},
        {"Home", "pass\tword1", "", KeyMgmtWpa2, DialogueRefusal::ControlCharacter},
        {"Home", "password1", "id\x01", KeyMgmtEap, DialogueRefusal::ControlCharacter},
        {"Home", QString::fromUtf8("pass\xC2\x85word"), "", KeyMgmtWpa2, DialogueRefusal::ControlCharacter},
        {"Home", QString(63, 'p'), "", KeyMgmtWpa2, DialogueRefusal::None},
        {"Home", QString(120, 'p'), "", KeyMgmtWpa2, DialogueRefusal::TooLong},
        {"Home", "password1", QString(100, 'i'), KeyMgmtEap, DialogueRefusal::TooLong},
        {QString(32, 'n'), "", "", KeyMgmtNone, DialogueRefusal::None},
        {"Home", "say \"hi\" 1", "", KeyMgmtWpa2, DialogueRefusal::None},
    };
    for (const Case& c : cases) {
        WifiInfo info = network(c.ssid, c.mgmt, c.password);
        info.setIdentity(c.identity);
        EXPECT_EQ(checkDialogueValues(info), c.refusal) << c.ssid.toStdString() << " / " << c.password.size();
    }
    // Whatever the id, an accepted value fits its line buffer.
    WifiInfo longest = network("Home", KeyMgmtWpa2, QString(63, 'p'));
    // 2147483647 is the largest 32-bit int and has ten digits. The psk line is the longest: 28
    // characters up to the opening quote, 63 of password and the closing quote make 92, or 94 with
    // the two extra places.
    for (const DialogueLine& line : dialogueLines(2147483647, longest))
        EXPECT_LE(line.text.size() + 2, kDialogueLineBuffer);

    WifiInfo unknown = network("Campus", KeyMgmtEap, "password1");
    // The value is forced in by a cast, while the name and password are ordinary, so the refusal
    // can only come from the method.
    unknown.setEapMothod(static_cast<eap_method>(5));
    EXPECT_EQ(checkDialogueValues(unknown), DialogueRefusal::UnknownEapMethod);
}
