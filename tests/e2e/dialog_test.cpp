// The unknown-number dialog on a real terminal: its rows over the title
// screen, choosing a box, making a new one with the suggested or a typed
// name and a tariff, the refused "Uusi tariffi", and the box file after it.
#include <gtest/gtest.h>

#include <string>

#include "e2e/expected_screen.h"
#include "e2e/session.h"
#include "e2e/small_files.h"

namespace kuplo::e2e {
namespace {

constexpr unsigned kTitle = 0x1b, kDialog = 0x2f, kForm = 0x3f;
const std::string& kSeparator = kBoxSeparator;
const std::string& kTariffs = kTwoTariffGroups;

const std::string kBoxes = "Boxit\r\n" + kSeparator + "Alfa BBS\r\nPaikallis\r\n111-1111\r\n" + kSeparator +
                           "Beta BBS\r\nKauko\r\n222-2222\r\n" + kSeparator + "Gamma\r\nPaikallis\r\n333-3333\r\n" +
                           kSeparator;

const std::string kConnect = "94-01-14  12:00:00  Connected with : DELTA BBS, 14400";
const std::string kNumber = "94-01-14  12:00:00  Number #  : 444-4444";

// A known call first, so that a reordering at the end would move Gamma up.
const std::string kLog =
    "94-01-14  00:00:01  Telix usage log\r\n"
    "94-01-14  10:00:00  Connected with : Gamma, 2400\r\n"
    "94-01-14  10:00:00  Number #  : 333-3333\r\n"
    "94-01-14  10:05:00  Elapsed time 0:05:00\r\n" +
    kConnect + "\r\n" + kNumber + "\r\n" + "94-01-14  12:03:30  Elapsed time 0:03:30\r\n";

SessionOptions withUnknownNumber() {
  SessionOptions o;
  o.files = {{"kuplo.tar", kTariffs}, {"kuplo.box", kBoxes}, {"kuplo.ap", "94-01-06\r\n"}, {"TELIX.USE", kLog}};
  return o;
}

std::u32string ascii(const std::string& s) { return std::u32string(s.begin(), s.end()); }
std::u32string padded(const std::u32string& s, int width) {
  return s + repeat(U' ', width - static_cast<int>(s.size()));
}

// The dialog over the title screen, box `sel` of the list selected (0 is
// "Uusi boxi"), `group` the selected box's tariff group.
ExpectedScreen dialog(int sel, const std::u32string& group = U"", bool list = true) {
  ExpectedScreen e;
  for (int r = 1; r <= 25; ++r) e.put(r, 1, repeat(U' ', 80), kTitle);
  e.put(6, 14, U"╔" + repeat(U'═', 50) + U"╗", kTitle);
  e.put(25, 64, U"( F10 = lopetus )", 0x1a);
  e.put(7, 5, U"╔" + repeat(U'═', 69) + U"╗", kDialog);
  for (int r = 8; r <= 22; ++r) e.put(r, 5, U"║" + repeat(U' ', 69) + U"║", kDialog);
  e.put(23, 5, U"╚" + repeat(U'═', 69) + U"╝", kDialog);
  e.put(7, 7, U"Tunnistamaton puh.nro, valitse boxi", kDialog);
  e.put(9, 7, ascii(kConnect), kDialog);
  e.put(10, 7, ascii(kNumber), kDialog);
  e.put(11, 7, repeat(U'-', 67), kDialog);
  if (!list) return e;
  const std::u32string names[] = {U"Uusi boxi", U"Alfa BBS", U"Beta BBS", U"Gamma"};
  for (int i = 0; i < 4; ++i) e.put(12 + i, 7, names[i], kDialog);
  if (sel > 0) e.put(12 + sel, 43, padded(U" " + group, 32), 0x20);
  e.put(12 + sel, 6, U">", 0xaf);
  return e;
}

// The name form over the dialog with "Uusi boxi" chosen; `typed` over the
// suggestion.
ExpectedScreen nameForm(const std::u32string& typed, bool list = true) {
  ExpectedScreen e = dialog(0, U"", list);
  e.put(12, 6, U" ", kDialog);
  e.put(11, 21, U"┌" + repeat(U'─', 38) + U"┐", kForm);
  e.put(12, 21, U"│" + repeat(U' ', 38) + U"│", kForm);
  e.put(13, 21, U"└" + repeat(U'─', 38) + U"┘", kForm);
  e.put(12, 23, U"Nimi: ", kForm);
  e.put(12, 29, U"DELTA", 0x39);
  e.put(12, 29, typed, kForm);
  return e;
}

// The tariff chooser under the name form, entry `sel` marked.
ExpectedScreen chooser(const std::u32string& typed, int sel) {
  ExpectedScreen e = nameForm(typed);
  e.put(15, 6, U"┌" + repeat(U'─', 67) + U"┐", kForm);
  for (int r = 16; r <= 21; ++r) e.put(r, 6, U"│" + repeat(U' ', 67) + U"│", kForm);
  e.put(22, 6, U"└" + repeat(U'─', 67) + U"┘", kForm);
  e.put(15, 32, U"Valitse tariffi", kForm);
  e.put(16, 8, U"Uusi tariffi", kForm);
  e.put(17, 8, U"Paikallis", kForm);
  e.put(18, 8, U"Kauko", kForm);
  e.put(16 + sel, 7, U">", 0xbf);
  return e;
}

const std::vector<int> kDialogRows = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};

// Row 5 of the summary: the last call, the one the dialog placed.
void expectLastCall(Session& session, const std::u32string& name, const std::u32string& amount) {
  ExpectedScreen e = loadExpectedScreen(std::string(KUPLO_FIXTURES) + "/realistic-1/expected/screen-S");
  e.put(5, 20, padded(name, 16) + U"0 h   3 min  30 sek       " + amount + U" mk", 0x0f);
  e.attrs[4] = loadExpectedScreen(std::string(KUPLO_FIXTURES) + "/realistic-1/expected/screen-S").attrs[4];
  expectRows(session, e, "the last call on the summary", {5});
}

// The box file as the dialog rewrites it: the three boxes, then the new one
// (its name, group and number lines).
std::string withNewBox(const std::string& lines) {
  return kSeparator + "Alfa BBS\r\nPaikallis\r\n111-1111\r\n" + kSeparator + "Beta BBS\r\nKauko\r\n222-2222\r\n" +
         kSeparator + "Gamma\r\nPaikallis\r\n333-3333\r\n" + kSeparator + lines + kSeparator;
}

// From the dialog, Enter on "new box" opens the name form with the suggestion.
void openNameForm(Session& session, const std::string& what = "the name form") {
  expectRows(session, dialog(0), "the dialog", kDialogRows);
  session.sendKeys("\r");
  expectRows(session, nameForm(U""), what, kDialogRows);
}

std::string quitAndReadBoxFile(Session& session) {
  session.waitForText(25, "VALITSE TOIMINTO");
  session.sendKeys("Q");
  EXPECT_EQ(session.waitForExit(), 0);
  return session.readFile("kuplo.box");
}

// The last keys of the dialog: the call shows on the summary as the new
// box's, and the box file ends with that box (its lines).
void expectNewBox(Session& session, const std::string& keys, const std::u32string& name, const std::u32string& amount,
                  const std::string& lines) {
  session.sendKeys(keys);
  expectLastCall(session, name, amount);
  EXPECT_EQ(quitAndReadBoxFile(session), withNewBox(lines));
}

TEST(UnknownNumber, ExistingBoxChosenWithDownAndEnterGetsTheNumber) {
  Session session(withUnknownNumber());
  expectRows(session, dialog(0), "the dialog", kDialogRows);
  session.sendKeys("\x1bOB");
  expectRows(session, dialog(1, U"Paikallis"), "Alfa BBS selected", kDialogRows);
  session.sendKeys("\x1bOB");
  expectRows(session, dialog(2, U"Kauko"), "Beta BBS selected", kDialogRows);
  session.sendKeys("\r");
  expectLastCall(session, U"Beta BBS", U"   3.30");
  // Rewritten from the table, and not reordered at the end.
  EXPECT_EQ(quitAndReadBoxFile(session), kSeparator + "Alfa BBS\r\nPaikallis\r\n111-1111\r\n" + kSeparator +
                                             "Beta BBS\r\nKauko\r\n222-2222\r\n444-4444\r\n" + kSeparator +
                                             "Gamma\r\nPaikallis\r\n333-3333\r\n" + kSeparator);
}

TEST(UnknownNumber, NewBoxWithTheSuggestedNameAndATariffPickedWithDown) {
  Session session(withUnknownNumber());
  openNameForm(session, "the name form with the suggestion");
  EXPECT_TRUE(session.screen().cursorVisible);
  expectSteps(session, {{"\r", chooser(U"", 0), "the tariff chooser", kDialogRows},
                        // no further than the last group
                        {"\x1bOB\x1bOB\x1bOB", chooser(U"", 2), "Kauko marked", kDialogRows}});
  expectNewBox(session, "\r", U"DELTA", U"   3.30", "DELTA\r\nKauko\r\n444-4444\r\n");
}

TEST(UnknownNumber, TypedNameAndTheRefusedNewTariff) {
  Session session(withUnknownNumber());
  openNameForm(session);
  expectSteps(session, {{"OmaX\x7f Boxi", nameForm(U"Oma Boxi"), "the typed name echoed", kDialogRows},
                        {"\r", chooser(U"Oma Boxi", 0), "the tariff chooser", kDialogRows}});
  session.sendKeys("\r");
  ExpectedScreen refusal = chooser(U"Oma Boxi", 0);
  refusal.put(16, 7, U" ", kForm);
  refusal.put(17, 10, U"┌" + repeat(U'─', 59) + U"┐", 0x4f);
  refusal.put(18, 10, U"│" + repeat(U' ', 59) + U"│", 0x4f);
  refusal.put(19, 10, U"└" + repeat(U'─', 59) + U"┘", 0x4f);
  refusal.put(18, 12, U"Valitan, tämä ominaisuus ei vielä toimi.", 0x4f);
  expectRows(session, refusal, "the refusal box", kDialogRows);
  // A key ends the five seconds early (well before they are over); the
  // chooser starts over.
  session.sendKeys("x");
  expectRows(session, chooser(U"Oma Boxi", 0), "the chooser again", kDialogRows, 2500);
  expectNewBox(session, "\x1bOB\r", U"Oma Boxi", U"   0.55", "Oma Boxi\r\nPaikallis\r\n444-4444\r\n");
}

// The echo stops at the form's inner edge; the box keeps 26 characters.
TEST(UnknownNumber, LongTypedNameStaysInsideTheForm) {
  Session session(withUnknownNumber());
  openNameForm(session);
  const std::string name = "Pitka nimi joka ei mahdu lomakkeeseen millaan";
  session.sendKeys(name);
  expectRows(session, nameForm(ascii(name.substr(0, 31))), "the name cut at the edge", kDialogRows);
  session.sendKeys("\r\x1bOB\r");
  EXPECT_EQ(quitAndReadBoxFile(session), withNewBox(name.substr(0, 26) + "\r\nPaikallis\r\n444-4444\r\n"));
}

// Without a box file the name form opens at once, and the dialog creates
// the file under its lower-case name.
TEST(UnknownNumber, WithoutABoxFileTheNameFormOpensAtOnce) {
  SessionOptions o;
  o.files = {{"kuplo.tar", kTariffs},
             {"kuplo.ap", "94-01-06\r\n"},
             {"TELIX.USE", "94-01-14  00:00:01  Telix usage log\r\n" + kConnect + "\r\n" + kNumber +
                               "\r\n94-01-14  12:03:30  Elapsed time 0:03:30\r\n"}};
  Session session(o);
  expectRows(session, nameForm(U"", false), "the name form without a list", kDialogRows);
  session.sendKeys("\r\x1bOB\r");
  expectLastCall(session, U"DELTA", U"   0.55");
  EXPECT_EQ(quitAndReadBoxFile(session), kSeparator + "DELTA\r\nPaikallis\r\n444-4444\r\n" + kSeparator);
}

}  // namespace
}  // namespace kuplo::e2e
