// The unknown-number dialog: its rows and colours, the pre-selection, moving
// in the list, a new box with its name and tariff, the rewritten kuplo.box.
#include "dialogs/unknown_number.h"

#include <gtest/gtest.h>

#include "calllog/log_world.h"
#include "files/box_file.h"
#include "platform/cp437_literal.h"

namespace kuplo {
namespace {

using namespace test;

// A log line with a number that is in no box of these tests until the dialog adds it. The number's
// hyphen must come through unchanged.
const std::string kNumberLine = dialled("94-01-14", "10:00:00", "555-1234");
// The line the program writes to kuplo.box before each box and once more after the last.
const std::string kDashes43(43, '-');

// The text may not be longer than the width: the difference is unsigned and would wrap round.
std::string pad(const std::string& text, std::size_t width) { return text + std::string(width - text.size(), ' '); }

// Tests either let the keys run out, which throws KeysExhausted and leaves the open dialog on
// st.screen, or give enough keys for chooseBoxForNumber to return the box number. Several use
// further LogWorlds, because the dialog changes the box table, the screen and the file.
struct Dialog : ::testing::Test {
  LogWorld w;
  ScreenState& st = w.st;
  CellGrid before{};

  // Something on the screen for the dialog to cover and give back.
  void paintScreen() {
    st.screen.setColour(11, 1);
    // Each row gets a letter of its own, 'a' plus the row number, so a row left alone can be
    // recognised: row 6 is full of g and row 10 of k.
    for (int r = 1; r <= 25; ++r) st.screen.printAt(r, 1, std::string(80, static_cast<char>('a' + r)));
    st.screen.setColour(15, 1);
    // The cursor is placed after the printing, which moves it, and before the snapshot. Closing
    // the dialog must bring back the cursor and the colour as well as the cells.
    st.screen.moveCursor(23, 1);
    before = st.screen.cells();
  }
  void threeBoxes() {
    w.box("Alpha BBS", "/111/");
    w.box("Beta Board", "/222/333/", 2, 3);
    w.box("Gamma", "/444/");
  }
  // Columns 6 to 74 lie between the frame's two sides: one for the marker and 68 for the text of
  // the entry.
  std::string list(int row) { return st.screen.rowText(row, 6, 74); }
  // The dialog for a call connected with `name`, over the painted screen, left
  // waiting for a key; gives the connect line.
  std::string openDialog(const std::string& name) {
    paintScreen();
    const std::string connect = connected("94-01-14", "10:00:00", name);
    EXPECT_THROW(chooseBoxForNumber(st, connect, kNumberLine), KeysExhausted);
    return connect;
  }
};

TEST_F(Dialog, ShowsBothLinesAndTheListWithTheBoxPreselected) {
  threeBoxes();
  // The name in the log differs from the box name in case and has the speed after it, and "Beta
  // Board" must still be the marked entry.
  const std::string connect = openDialog("BETA Board, 2400");
  Screen& s = st.screen;
  EXPECT_EQ(s.rowText(7, 5, 75),
            "╔═Tunnistamaton puh.nro, valitse boxi"_cp437 + std::string(33, "═"_cp437[0]) + "╗"_cp437);
  EXPECT_EQ(s.rowText(8, 5, 75), "║"_cp437 + std::string(69, ' ') + "║"_cp437);
  EXPECT_EQ(s.rowText(9, 5, 75), "║ "_cp437 + pad(connect, 68) + "║"_cp437);
  EXPECT_EQ(s.rowText(10, 5, 75), "║ "_cp437 + pad(kNumberLine, 68) + "║"_cp437);
  EXPECT_EQ(s.rowText(11, 5, 75), "║ "_cp437 + std::string(67, '-') + " ║"_cp437);
  EXPECT_EQ(list(12), " " + pad("Uusi boxi", 68));
  EXPECT_EQ(list(13), " " + pad("Alpha BBS", 68));
  // Only the marked row shows the tariff group. The name takes 36 columns after the marker, then
  // comes a blank, so the group begins in column 44, where its black colour is checked below.
  EXPECT_EQ(list(14), ">" + pad("Beta Board", 36) + pad(" Kauko", 32));
  EXPECT_EQ(list(15), " " + pad("Gamma", 68));
  for (int r = 16; r <= 22; ++r) EXPECT_EQ(list(r), std::string(69, ' ')) << r;
  EXPECT_EQ(s.rowText(23, 5, 75), "╚"_cp437 + std::string(69, "═"_cp437[0]) + "╝"_cp437);
  EXPECT_EQ(s.rowText(6, 1, 80), std::string(80, 'g'));  // outside the dialog nothing changes
  EXPECT_EQ(s.readCell(7, 5).attr, 0x2F);                // bright white on green
  EXPECT_EQ(s.readCell(13, 7).attr, 0x2F);
  EXPECT_EQ(s.readCell(14, 6).attr, 0xAF);   // the blinking marker
  EXPECT_EQ(s.readCell(14, 44).attr, 0x20);  // the tariff group in black
  // The flag is already set while the dialog waits, before a box has been chosen.
  EXPECT_TRUE(st.boxFileRewritten);
}

TEST_F(Dialog, ChosenBoxGetsTheNumberAndTheScreenComesBack) {
  threeBoxes();
  paintScreen();
  w.pf.pushKey(keys::Enter);
  EXPECT_EQ(chooseBoxForNumber(st, connected("94-01-14", "10:00:00", "Beta Board, 2400"), kNumberLine), 2);
  EXPECT_EQ(st.boxes[2].numbers.trimmed(), "/222/333/555-1234/");
  EXPECT_EQ(st.boxCount, 3);
  // Compared cell by cell with the snapshot, so colours have to come back too.
  EXPECT_TRUE(st.screen.cells() == before);
  EXPECT_EQ(st.screen.cursorRow(), 23);
  EXPECT_EQ(st.screen.cursorColumn(), 1);
  EXPECT_EQ(st.screen.colour(), (Colour{15, 1}));
  // The whole table is written out, one number to a line, with the new number last in its box. The
  // group name is written in place of the tariff row numbers.
  EXPECT_EQ(w.dir.read("kuplo.box"),
            crlf({kDashes43, "Alpha BBS", "Paikallis", "111", kDashes43, "Beta Board", "Kauko", "222", "333",
                  "555-1234", kDashes43, "Gamma", "Paikallis", "444", kDashes43}));
  // The last picture presented is another thing than st.screen: it is what the user sees while the
  // file is being written, here the wait box.
  EXPECT_EQ(rowOf(w.pf.lastPresented, 12, 39, 48), " O d o t a") << "no wait box while the file was written";
}

TEST_F(Dialog, ListScrollsAndStopsAtBothEnds) {
  // The leading zero makes each name the same length, so eight columns hold the marker and the
  // complete name.
  for (int i = 1; i <= 15; ++i)
    w.box("N" + std::string(i < 10 ? "0" : "") + std::to_string(i) + " BBS", "/" + std::to_string(i) + "/");
  const std::string connect = connected("94-01-14", "10:00:00", "n12 BBS, 2400");
  EXPECT_THROW(chooseBoxForNumber(st, connect, kNumberLine), KeysExhausted);
  // Fifteen boxes and "Uusi boxi" are 16 entries for the 11 rows from 12 to 22. With box 12 on row
  // 20, the top row has box 12 - 8 = 4.
  EXPECT_EQ(list(12).substr(0, 8), " N04 BBS");  // box 12 on the ninth row
  EXPECT_EQ(list(20).substr(0, 8), ">N12 BBS");

  LogWorld w2;
  for (int i = 1; i <= 15; ++i)
    w2.box("N" + std::string(i < 10 ? "0" : "") + std::to_string(i) + " BBS", "/" + std::to_string(i) + "/");
  // Two Downs take the marker from row 20 to N14 on row 22. The next scrolls by one to N15, which
  // brings N05 to the top, and the rest change nothing.
  for (int i = 0; i < 5; ++i) w2.pf.pushKey(keys::Down);  // the fifth stays on the last box
  EXPECT_THROW(chooseBoxForNumber(w2.st, connect, kNumberLine), KeysExhausted);
  EXPECT_EQ(w2.st.screen.rowText(12, 6, 13), " N05 BBS");
  EXPECT_EQ(w2.st.screen.rowText(22, 6, 13), ">N15 BBS");

  LogWorld w3;
  for (int i = 1; i <= 15; ++i) w3.box("N" + std::to_string(i) + " BBS", "/" + std::to_string(i) + "/");
  // "Other" matches no box, so the marker starts on "Uusi boxi". Down goes to N1, the first Up
  // returns, the next two have no effect, and the last Down is on N1 again.
  w3.pf.pushKeys({keys::Down, keys::Up, keys::Up, keys::Up, keys::Down, keys::Enter});  // Up on the first row stays
  EXPECT_EQ(chooseBoxForNumber(w3.st, connected("94-01-14", "10:00:00", "Other"), kNumberLine), 1);
  EXPECT_EQ(w3.st.boxes[1].numbers.trimmed(), "/1/555-1234/");
}

TEST_F(Dialog, FullMarkWarnsOnlyAndTheNumberIsStillAdded) {
  // The list is 1 + 98 + 1 = 100 characters. The mark depends on the list and the new number
  // together: 110 characters pass without it, 111 bring it up.
  const std::string list100 = "/" + std::string(98, '9') + "/";
  w.box("Full", list100);
  const std::string connect = connected("94-01-14", "10:00:00", "Full BBS");
  EXPECT_THROW(chooseBoxForNumber(st, connect, dialled("94-01-14", "10:00:00", "1234567890")), KeysExhausted);
  EXPECT_EQ(list(13), ">" + pad("Full", 36) + pad(" Paikallis", 32));  // 100 + 10 characters: no mark

  LogWorld w2;
  w2.box("Full", list100);
  const std::string longer = dialled("94-01-14", "10:00:00", "12345678901");
  EXPECT_THROW(chooseBoxForNumber(w2.st, connect, longer), KeysExhausted);
  // The name has columns 7 to 34, the mark begins in column 35 and the tariff group in column 44,
  // of which the first two letters are compared.
  EXPECT_EQ(rowOf(w2.pf.lastPresented, 13, 7, 45), pad("Full", 28) + "Täysi!   Pa"_cp437);  // as the key is awaited
  EXPECT_EQ(w2.pf.lastPresented[cellIndex(13, 35)].attr, 0x2F);
  LogWorld w3;
  w3.box("Full", list100);
  w3.pf.pushKey(keys::Enter);
  // The mark does not block the choice: Enter still adds the eleven digits, and the list grows to
  // 112 characters with its closing slash.
  EXPECT_EQ(chooseBoxForNumber(w3.st, connect, longer), 1);
  EXPECT_EQ(w3.st.boxes[1].numbers.trimmed(), list100 + "12345678901/");
}

// With an empty table there is nothing to list, so the name form opens without a key. It suggests
// the first word of the name in the connect line, MEGA, without the rest or the speed.
TEST_F(Dialog, NoBoxesAtAllOpensTheNameFormWithTheSuggestion) {
  const std::string connect = openDialog("MEGA BBS, 14400");
  Screen& s = st.screen;
  EXPECT_EQ(s.rowText(11, 21, 60), "┌"_cp437 + std::string(38, "─"_cp437[0]) + "┐"_cp437);
  EXPECT_EQ(s.rowText(12, 21, 60), "│ Nimi: MEGA"_cp437 + std::string(27, ' ') + "│"_cp437);
  EXPECT_EQ(s.rowText(13, 21, 60), "└"_cp437 + std::string(38, "─"_cp437[0]) + "┘"_cp437);
  EXPECT_EQ(s.readCell(12, 23).attr, 0x3F);               // bright white on cyan
  EXPECT_EQ(s.readCell(12, 29).attr, 0x39);               // the suggestion in light blue
  EXPECT_EQ(s.rowText(12, 6, 20), std::string(15, ' '));  // no list around the name form
  EXPECT_EQ(list(14), std::string(69, ' '));
  EXPECT_EQ(w.pf.lastCursor.row, 12);
  // The frame, a blank and "Nimi: " take columns 21 to 28, so input starts at 29, on top of the
  // suggestion.
  EXPECT_EQ(w.pf.lastCursor.column, 29);
  EXPECT_TRUE(w.pf.lastCursor.visible);
}

TEST_F(Dialog, NewBoxWithTheSuggestedNameAndAChosenTariff) {
  paintScreen();
  // The first Enter belongs to the name form. The tariff chooser then starts on "Uusi tariffi",
  // and two Downs pass "Paikallis" to reach "Kauko", whose rows are 2 and 3.
  w.pf.pushKeys({keys::Enter, keys::Down, keys::Down, keys::Enter});  // accept the name, choose "Kauko"
  EXPECT_EQ(chooseBoxForNumber(st, connected("94-01-14", "10:00:00", "MEGA BBS, 14400"), kNumberLine), 1);
  EXPECT_EQ(st.boxCount, 1);
  const BoxRecord& box = st.boxes[1];
  EXPECT_EQ(box.boxName.trimmed(), "MEGA");
  EXPECT_EQ(box.numbers.trimmed(), "/555-1234/");
  EXPECT_EQ(box.firstTariff, 2);
  EXPECT_EQ(box.lastTariff, 3);
  EXPECT_TRUE(st.screen.cells() == before);
  EXPECT_EQ(w.dir.read("kuplo.box"), crlf({kDashes43, "MEGA", "Kauko", "555-1234", kDashes43}));
}

TEST_F(Dialog, TypedNameStaysInsideTheFrame) {
  threeBoxes();
  w.pf.pushKey(keys::Enter);  // "Uusi boxi": no box has the key "Kalle "
  w.pf.type("Kallen oma kone, jolla on kovin pitka nimi");
  EXPECT_THROW(chooseBoxForNumber(st, connected("94-01-14", "10:00:00", "Kalle online"), kNumberLine), KeysExhausted);
  // The form has room for 31 characters, from column 29 to 59, and shows no more than those;
  // column 60 keeps the frame.
  EXPECT_EQ(st.screen.rowText(12, 21, 60), "│ Nimi: Kallen oma kone, jolla on kovin│"_cp437);
  EXPECT_EQ(st.screen.readCell(12, 59).attr, 0x3F);

  LogWorld w2;
  w2.box("Alpha BBS", "/111/");
  w2.pf.pushKey(keys::Enter);
  w2.pf.type("Kallen oma kone, jolla on kovin pitka nimi");
  w2.pf.pushKeys({keys::Enter, keys::Down, keys::Enter});
  EXPECT_EQ(chooseBoxForNumber(w2.st, connected("94-01-14", "10:00:00", "Kalle online"), kNumberLine), 2);
  // The record holds 26 characters, fewer than the form shows. The comparison uses raw() because
  // the 26th is a blank, which trimmed() would hide.
  EXPECT_EQ(w2.st.boxes[2].boxName.raw(), "Kallen oma kone, jolla on ");
  EXPECT_EQ(w2.st.boxes[2].firstTariff, 1);
  EXPECT_EQ(w2.st.boxCount, 2);
}

TEST_F(Dialog, FullTableRefusesANewBoxAndSaysWhy) {
  // The table is filled to kMaxBoxes, so "Uusi boxi" has no entry to give. The refusal must return
  // to the list, where the number can still go to an existing box.
  for (int i = 1; i <= kMaxBoxes; ++i) w.box("B" + std::to_string(i), "/" + std::to_string(i) + "/");
  w.pf.pushKeys({keys::Enter});  // "Uusi boxi": refused, the pause runs out
  EXPECT_THROW(chooseBoxForNumber(st, connected("94-01-14", "10:00:00", "New one"), kNumberLine), KeysExhausted);
  const std::vector<CellGrid> pauses = w.pf.screensAtPauses();
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(rowOf(pauses[0], 18, 12, 66), "Boxitaulukko täynnä (220 boxia): valitse boxi listasta."_cp437);
  EXPECT_EQ(pauses[0][cellIndex(18, 12)].attr, 0x4F);
  EXPECT_EQ(w.pf.timeouts, std::vector<int>{5000});
  EXPECT_EQ(list(12), ">" + pad("Uusi boxi", 68));  // back in the list

  LogWorld w2;
  for (int i = 1; i <= kMaxBoxes; ++i) w2.box("B" + std::to_string(i), "/" + std::to_string(i) + "/");
  // The "x" ends the pause and does nothing else. The marker is back on "Uusi boxi", so one Down
  // reaches B1.
  w2.pf.pushKeys({keys::Enter, "x", keys::Down, keys::Enter});
  EXPECT_EQ(chooseBoxForNumber(w2.st, connected("94-01-14", "10:00:00", "New one"), kNumberLine), 1);
  EXPECT_EQ(w2.st.boxCount, kMaxBoxes);
  EXPECT_EQ(w2.st.boxes[1].numbers.trimmed(), "/1/555-1234/");
}

// "name|numbers" of the table's boxes.
std::vector<std::string> boxesOf(const State& st) {
  std::vector<std::string> boxes;
  for (int i = 1; i <= st.boxCount; ++i)
    boxes.push_back(st.boxes[i].boxName.trimmed() + "|" + std::string(st.boxes[i].numbers.raw()));
  return boxes;
}

// The boxes as the next run reads the file this run wrote, and as the run
// after it reads the file once the next one has reordered it.
std::vector<std::string> nextRunsRead(const LogWorld& w) {
  // A new world with nothing but the file shows what really reached the disk, apart from anything
  // the first world still has in memory.
  LogWorld next;
  next.dir.write("kuplo.box", w.dir.read("kuplo.box"));
  readBoxFile(next.st);
  const auto first = boxesOf(next.st);
  reorderBoxFile(next.st);
  readBoxFile(next.st);
  // Reading, reordering and reading again must give the same boxes in the same order. A name or
  // number that looks like a separator would split or lose a box at one of these steps.
  EXPECT_EQ(boxesOf(next.st), first) << "changed by the reordering";
  EXPECT_FALSE(next.st.boxFileIncomplete);
  return first;
}

TEST_F(Dialog, NameFormRefusesANameTheBoxFileCannotHold) {
  // A name is tested as it would be stored, after the cut to 26 characters: 26 blanks and an X
  // leave only blanks and are refused. A name that begins with five dashes would be read as a
  // dividing line, while four dashes, or a blank before the five, are accepted.
  struct {
    const char* what;
    std::string withName;  // of the connect line, for the suggestion
    std::string typed;
    std::string name;  // "" when refused: the form stays for "Good"
  } cases[] = {
      {"one blank", "Some BBS, 2400", " ", ""},
      {"blank once cut to 26", "Some BBS, 2400", std::string(26, ' ') + "X", ""},
      {"no suggestion and nothing typed", "", "", ""},
      {"five dashes", "Some BBS, 2400", "-----", ""},
      {"a separator", "Some BBS, 2400", "---------- BBS", ""},
      {"a suggestion of dashes", "----- BBS, 2400", "", ""},
      {"four dashes", "Some BBS, 2400", "----", "----"},
      {"a blank before the dashes", "Some BBS, 2400", " -----", " -----"},
      {"the suggestion", "Some BBS, 2400", "", "Some"},
  };
  for (const auto& c : cases) {
    LogWorld lw;
    // No box exists here, so the form is open at once and the first key typed goes into the name.
    // Typing nothing accepts the suggestion.
    lw.pf.type(c.typed);
    lw.pf.pushKey(keys::Enter);
    if (c.name.empty()) {
      // "Good" must become the whole name, so what was refused may not remain in front of it.
      lw.pf.type("Good");
      lw.pf.pushKey(keys::Enter);
    }
    lw.pf.pushKeys({keys::Down, keys::Enter});  // the first tariff group
    EXPECT_EQ(chooseBoxForNumber(lw.st, connected("94-01-14", "10:00:00", c.withName), kNumberLine), 1) << c.what;
    // A refusal beeps exactly once; an accepted name is silent.
    EXPECT_EQ(lw.pf.beeps, c.name.empty() ? 1 : 0) << c.what;
    const std::string name = c.name.empty() ? "Good" : c.name;
    EXPECT_EQ(boxesOf(lw.st), std::vector<std::string>{name + "|/555-1234/"}) << c.what;
    EXPECT_EQ(nextRunsRead(lw), boxesOf(lw.st)) << c.what;
  }
}

// The call is counted to the box chosen; a number line the box file would
// read as something else is not added to it.
TEST_F(Dialog, NumberTheBoxFileCannotHoldIsNotStored) {
  // A number is written on a line of its own, so the rule is about how that line begins: empty,
  // blank or starting with five dashes is not stored. " -----" and "5-----" begin otherwise and
  // are kept, blank included.
  struct {
    std::string number;
    bool stored;
  } cases[] = {{"", false},      {"   ", false},  {"-----", false}, {"---------- 5", false},
               {" -----", true}, {"5-----", true}};
  for (const auto& c : cases) {
    const std::string numberLine = dialled("94-01-14", "10:00:00", c.number);
    LogWorld old;  // the number to an existing box
    old.box("Alpha BBS", "/111/");
    old.pf.pushKey(keys::Enter);
    // The box number is returned whether or not the number was stored, since the caller needs it
    // to count the call.
    EXPECT_EQ(chooseBoxForNumber(old.st, connected("94-01-14", "10:00:00", "Alpha BBS"), numberLine), 1) << c.number;
    EXPECT_EQ(std::string(old.st.boxes[1].numbers.raw()), c.stored ? "/111/" + c.number + "/" : "/111/") << c.number;
    EXPECT_EQ(nextRunsRead(old), boxesOf(old.st)) << c.number;

    LogWorld fresh;  // to a new box
    fresh.pf.pushKeys({keys::Enter, keys::Down, keys::Enter});
    EXPECT_EQ(chooseBoxForNumber(fresh.st, connected("94-01-14", "10:00:00", "Beta BBS"), numberLine), 1) << c.number;
    // A new box without a storable number is still made. Its list is then the single opening
    // slash, and it has to survive the file as a box with no numbers.
    EXPECT_EQ(boxesOf(fresh.st), std::vector<std::string>{c.stored ? "Beta|/" + c.number + "/" : "Beta|/"}) << c.number;
    EXPECT_EQ(nextRunsRead(fresh), boxesOf(fresh.st)) << c.number;
  }
}

TEST_F(Dialog, NewBoxTakesAFreshEntry) {
  // boxCount is 2 although the second entry has no name. The new box must go to entry 3; taking
  // the nameless one would mix its 3 calls and cost of 4500 into the new box.
  w.box("Alpha", "/111/");
  w.box("", "/222/");  // a last entry without a name keeps its number and its calls
  st.boxes[2].callCount = 3;
  st.boxes[2].totalCost = 4500;
  w.pf.pushKey(keys::Enter);  // "Uusi boxi"
  w.pf.type("New");
  w.pf.pushKeys({keys::Enter, keys::Down, keys::Enter});
  EXPECT_EQ(chooseBoxForNumber(st, connected("94-01-14", "10:00:00", "Other"), kNumberLine), 3);
  EXPECT_EQ(st.boxCount, 3);
  EXPECT_EQ(boxesOf(st), (std::vector<std::string>{"Alpha|/111/", "|/222/", "New|/555-1234/"}));
  EXPECT_EQ(st.boxes[2].callCount, 3);
  EXPECT_EQ(st.boxes[2].totalCost, 4500);
  EXPECT_EQ(st.boxes[3].callCount, 0);
}

// The table's rewrite tidies the file as always but keeps every number, also
// past the 220 characters of a hand-written list.
TEST_F(Dialog, RewriteKeepsEveryNumberOfALongBox) {
  std::vector<std::string> numbers;
  // Each number has 10 characters and a slash, so the list is 1 + 35 * 11 = 386 characters before
  // the new number is added.
  for (int i = 0; i < 35; ++i) numbers.push_back("90-55" + std::to_string(10000 + i));
  // The heading, the blank lines and the comment after the five dashes are absent from the
  // expected result. Ten dashes start the next box, and the separators are all written back as 43.
  std::vector<std::string> file = {"Omat boxit", "", kDashes43, "", "Alpha BBS", "Paikallis"};
  file.insert(file.end(), numbers.begin(), numbers.end());
  file.insert(file.end(), {"-----", "vanha kommentti", "----------", "Beta", "Kauko", "9", kDashes43});
  w.dir.write("kuplo.box", crlfLines(file));
  readBoxFile(st);
  // The test stops here if the file was not read completely, because the rewrite is made from the
  // table and could not show the missing numbers.
  ASSERT_FALSE(st.boxFileIncomplete);
  w.pf.pushKey(keys::Enter);  // Alpha, pre-selected
  EXPECT_EQ(chooseBoxForNumber(st, connected("94-01-14", "10:00:00", "Alpha BBS"), kNumberLine), 1);

  std::vector<std::string> written = {kDashes43, "Alpha BBS", "Paikallis"};
  written.insert(written.end(), numbers.begin(), numbers.end());
  written.insert(written.end(), {"555-1234", kDashes43, "Beta", "Kauko", "9", kDashes43});
  EXPECT_EQ(w.dir.read("kuplo.box"), crlfLines(written));
  EXPECT_EQ(nextRunsRead(w), boxesOf(st));
}

TEST_F(Dialog, LongLogLinesStayOnTheirRow) {
  threeBoxes();
  const std::string connect = openDialog(std::string(300, 'L'));
  // The line starts in column 7 and is cut at the screen's edge: 80 - 7 + 1 = 74 characters. Row
  // 10 must still begin with the painted k, which shows that nothing wrapped on to it.
  EXPECT_EQ(st.screen.rowText(9, 7, 80), connect.substr(0, 74));
  EXPECT_EQ(st.screen.rowText(10, 1, 4), "kkkk");
}

}  // namespace
}  // namespace kuplo
