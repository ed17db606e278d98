// What lpstat and lpoptions say of a queue, and the choice made from it.
#include "platform/spooler_query.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kuplo {
namespace {

// 8.5 x 11 inches at 72 points to the inch: 8.5 * 72 = 612 and 11 * 72 = 792.
constexpr PaperSize kLetter{612, 792};

// The helpers' answers by command line; a command not listed fails. Every
// command asked is kept.
struct Spooler {
  // Keyed by the argv words joined with single spaces, so a key must match the whole command line:
  // "lpoptions -p laser" does not answer "lpoptions -p laser -l".
  std::map<std::string, std::string> answers;
  std::map<std::string, std::string> environment;
  std::vector<std::string> asked;

  // Both callbacks capture this, and asked grows with each call, so a test that checks asked needs
  // a fresh Spooler.
  SpoolerQueue ask() {
    return askSpooler(
        [this](const std::vector<std::string>& argv) -> std::optional<std::string> {
          std::string line;
          for (const auto& a : argv) line += (line.empty() ? "" : " ") + a;
          // Kept before the lookup, so a command that fails is in the list too.
          asked.push_back(line);
          const auto found = answers.find(line);
          return found == answers.end() ? std::nullopt : std::optional<std::string>(found->second);
        },
        [this](const char* name) -> std::optional<std::string> {
          // A variable set to "" comes back as an empty string and an unset one as nullopt; the
          // LPDEST="" case needs that difference.
          const auto found = environment.find(name);
          return found == environment.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
  }
};

// The text ends in a newline, so options that a test appends land on a second line and must still
// be read. printer-location stands without "=", as an option with no value.
const std::string kDriverOptions =
    "copies=1 device-uri=file:///tmp/q finishings=3 printer-info='Toimiston laser' printer-location "
    "printer-make-and-model='HP LaserJet 4 Plus, hpcups 3.22' printer-type=4124\n";
const std::string kRawOptions = "copies=1 printer-make-and-model='Local Raw Printer' printer-type=4\n";

TEST(SpoolerQuery, RawQueueAndASpoolerThatCannotBeAskedGetTheBytes) {
  // In the last case the default is found, but "lpoptions -p x" has no answer and fails; an
  // unknown queue is treated like a raw one.
  const struct {
    const char* what;
    std::map<std::string, std::string> answers;
    std::map<std::string, std::string> environment;
  } cases[] = {
      {"no lpstat", {}, {}},
      {"no default", {{"lpstat -d", "no system default destination\n"}}, {}},
      {"raw default",
       {{"lpstat -d", "system default destination: matriisi\n"}, {"lpoptions -p matriisi", kRawOptions}},
       {}},
      {"LPDEST raw", {{"lpoptions -p vanha", kRawOptions}}, {{"LPDEST", "vanha"}}},
      {"unknown queue", {{"lpstat -d", "system default destination: x\n"}}, {}},
  };
  for (const auto& c : cases) {
    Spooler s{c.answers, c.environment, {}};
    EXPECT_FALSE(s.ask().rendered) << c.what;
  }
}

TEST(SpoolerQuery, DestinationIsLpsOwnChoice) {
  // LPDEST goes before PRINTER, an empty value counts as unset, and lpstat is asked only when
  // neither names a queue.
  const struct {
    std::map<std::string, std::string> environment;
    std::vector<std::string> asked;
  } cases[] = {
      {{{"LPDEST", "a"}, {"PRINTER", "b"}}, {"lpoptions -p a"}},
      {{{"LPDEST", ""}, {"PRINTER", "b"}}, {"lpoptions -p b"}},
      {{{"PRINTER", "lp"}}, {"lpstat -d", "lpoptions -p c"}},  // lp itself skips PRINTER=lp
      {{}, {"lpstat -d", "lpoptions -p c"}},
  };
  for (const auto& c : cases) {
    // media=a4 settles the paper at once. Without it the PPD list would be asked for as well, and
    // the exact comparison of asked below would fail.
    Spooler s{{{"lpstat -d", "system default destination: c\n"},
               {"lpoptions -p a", kDriverOptions + " media=a4"},
               {"lpoptions -p b", kDriverOptions + " media=a4"},
               {"lpoptions -p c", kDriverOptions + " media=a4"}},
              c.environment,
              {}};
    EXPECT_TRUE(s.ask().rendered);
    EXPECT_EQ(s.asked, c.asked);
  }
}

TEST(SpoolerQuery, DriverQueueGetsPagesOnItsOwnPaper) {
  // The star marks the default. PageRegion stars Letter to show that only the PageSize line
  // counts: Legal, 612 x 1008, is expected.
  const std::string ppd = "PageSize/Media Size: Letter *Legal A4\nPageRegion/Page Region: *Letter\n";
  // The queue's own media or PageSize option comes first, then the PPD's default, then A4. A size
  // known by no name is taken from its dimensions: 36x1000in gives 36 * 72 = 2592 by 1000 * 72 =
  // 72000. A queue without a make and model still gets pages.
  const struct {
    const char* what;
    std::string options;
    const char* ppdList;  // nullptr: lpoptions -l fails
    PaperSize paper;
  } cases[] = {
      {"media option", kDriverOptions + "media=na_letter_8.5x11in\n", nullptr, kLetter},
      {"PageSize option", "PageSize=Letter " + kDriverOptions, nullptr, kLetter},
      {"the PPD's default", kDriverOptions, ppd.c_str(), PaperSize{612, 1008}},
      {"nothing said", kDriverOptions, nullptr, kA4},
      {"an unknown size", kDriverOptions + "media=roll_max_36x1000in", "PageSize/Size: *Oddity\n",
       PaperSize{2592, 72000}},
      {"no make and model", "copies=1\n", nullptr, kA4},
  };
  for (const auto& c : cases) {
    Spooler s{{{"lpstat -d", "system default destination: laser\n"}, {"lpoptions -p laser", c.options}}, {}, {}};
    // A null list adds no key, so the command fails; assigning the null pointer to a std::string
    // would be undefined.
    if (c.ppdList) s.answers["lpoptions -p laser -l"] = c.ppdList;
    const SpoolerQueue q = s.ask();
    EXPECT_TRUE(q.rendered) << c.what;
    EXPECT_NEAR(q.paper.width, c.paper.width, 0.01) << c.what;
    EXPECT_NEAR(q.paper.height, c.paper.height, 0.01) << c.what;
  }
}

// A class as cupsd describes it; its members are judged instead.
TEST(SpoolerQuery, ClassIsJudgedByItsMembers) {
  // 524293 is 524288 + 4 + 1. The lowest bit marks a class; the raw queue's 4 and the driver
  // queue's 4124 are even.
  const std::string kClass =
      "copies=1 printer-info=luokka printer-make-and-model='Local Printer Class' printer-type=524293\n";
  // Shared by every case. "poissa" is left out on purpose, so asking about it fails.
  const std::map<std::string, std::string> queues = {
      {"lpoptions -p raaka1", kRawOptions},
      {"lpoptions -p raaka2", kRawOptions},
      {"lpoptions -p laser1", kDriverOptions + "media=na_letter_8.5x11in\n"},
      {"lpoptions -p laser2", kDriverOptions + "media=iso_a4_210x297mm\n"},
      {"lpoptions -p toinen", kClass},
      // A class told by its type bits alone.
      {"lpoptions -p tyyppi", "copies=1 printer-type=5\n"},
      {"lpstat -c tyyppi", "members of class tyyppi:\n\traaka1\n"},
  };
  // Pages are made only when every member is a driver queue, and the paper is the first member's:
  // laser1 has Letter and laser2 A4, so Letter is expected. One raw, unknown or nested class
  // member, or an empty list, turns the whole class to bytes.
  const struct {
    const char* what;
    const char* members;  // nullptr: lpstat -c fails
    bool rendered;
    PaperSize paper;
  } cases[] = {
      {"raw members", "members of class luokka:\n\traaka1\n\traaka2\n", false, kA4},
      {"driver members", "members of class luokka:\n\tlaser1\n\tlaser2\n", true, kLetter},
      {"raw and driver", "members of class luokka:\n\traaka1\n\tlaser1\n", false, kA4},
      {"a member not known", "members of class luokka:\n\tlaser1\n\tpoissa\n", false, kA4},
      {"a class in a class", "members of class luokka:\n\ttoinen\n", false, kA4},
      {"no members", "members of class luokka:\n", false, kA4},
      {"lpstat -c fails", nullptr, false, kA4},
  };
  for (const auto& c : cases) {
    // LPDEST names the class, so no answer to "lpstat -d" is needed.
    Spooler s{queues, {{"LPDEST", "luokka"}}, {}};
    s.answers["lpoptions -p luokka"] = kClass;
    if (c.members) s.answers["lpstat -c luokka"] = c.members;
    const SpoolerQueue q = s.ask();
    EXPECT_EQ(q.rendered, c.rendered) << c.what;
    // The width alone tells the two papers apart: 612 for Letter, 595.28 for A4.
    EXPECT_NEAR(q.paper.width, c.paper.width, 0.01) << c.what;
  }
  Spooler byType{queues, {{"LPDEST", "tyyppi"}}, {}};
  EXPECT_FALSE(byType.ask().rendered);
  // printer-type=5 has the class bit, so the members are asked for although no make and model says
  // "class"; then the one member is asked about and found raw.
  EXPECT_EQ(byType.asked, (std::vector<std::string>{"lpoptions -p tyyppi", "lpstat -c tyyppi", "lpoptions -p raaka1"}));

  // Reading stops at the next class's heading, and the space after "kaksi" is trimmed.
  EXPECT_EQ(classMembers("members of class a:\n\tyksi\n\tkaksi \nmembers of class b:\n\tkolme\n"),
            (std::vector<std::string>{"yksi", "kaksi"}));
  EXPECT_EQ(classMembers("lpstat: Invalid destination name in list \"x\".\n"), std::vector<std::string>{});
}

TEST(SpoolerQuery, AnswersAreReadAsTheHelpersWriteThem) {
  EXPECT_EQ(defaultDestination("system default destination: Toimisto/kaksi\n"), "Toimisto/kaksi");
  EXPECT_EQ(defaultDestination("no system default destination\n"), std::nullopt);
  EXPECT_EQ(defaultDestination("lpstat: Bad file descriptor\n"), std::nullopt);

  const auto values = lpoptionsValues(
      "printer-location printer-info='Kari\\'s \"laser\"' media=a4,tray-1 x=\"a b\"\\ c printer-make-and-model='Local "
      "Raw Printer'\n");
  EXPECT_EQ(values.at("printer-location"), "");
  EXPECT_EQ(values.at("printer-info"), "Kari's \"laser\"");
  EXPECT_EQ(values.at("media"), "a4,tray-1");
  EXPECT_EQ(values.at("x"), "a b c");
  EXPECT_EQ(values.at("printer-make-and-model"), "Local Raw Printer");

  const std::string list = "PageRegion/Page Region: *Letter A4\nPageSize/Media Size: Letter *A4.Fullbleed\n";
  EXPECT_EQ(ppdDefaultChoice(list, "PageSize"), "A4.Fullbleed");
  // The keyword must match whole; "Page" begins both lines and matches neither.
  EXPECT_EQ(ppdDefaultChoice(list, "Page"), std::nullopt);
  EXPECT_EQ(ppdDefaultChoice("PageSize/Media Size: Letter A4\n", "PageSize"), std::nullopt);
}

TEST(SpoolerQuery, PaperSizesByEveryKindOfName) {
  // Millimetres become points as 210 / 25.4 * 72 = 595.28, and a Custom size without a unit is
  // already in points. In a comma list the first part that names a size wins, so "tray-2,a5" gives
  // A5. A zero side, as in 10x0mm, makes the name no size.
  const struct {
    const char* name;
    double width, height;  // 0: no size
  } cases[] = {
      {"iso_a4_210x297mm", 595.28, 841.89},
      {"na_letter_8.5x11in", 612, 792},
      {"A4", 595.28, 841.89},
      {"a4", 595.28, 841.89},
      {"Letter.Fullbleed", 612, 792},
      {"Legal", 612, 1008},
      {"na_legal", 612, 1008},
      {"a5,tray-2", 419.53, 595.28},
      {"tray-2,a5", 419.53, 595.28},
      {"Custom.200x300", 200, 300},
      {"Custom.21x29.7cm", 595.28, 841.89},
      {"om_x_10x0mm", 0, 0},
      {"iso_a4_210x297", 595.28, 841.89},  // the name between class and dimensions
      {"Custom.", 0, 0},
      {"auto", 0, 0},
      {"", 0, 0},
  };
  for (const auto& c : cases) {
    const auto size = paperSizeNamed(c.name);
    // A width of 0 in the table stands for no size. ASSERT leaves the test at the first mismatch,
    // so later names go unchecked then.
    ASSERT_EQ(size.has_value(), c.width > 0) << c.name;
    if (!size) continue;
    EXPECT_NEAR(size->width, c.width, 0.01) << c.name;
    EXPECT_NEAR(size->height, c.height, 0.01) << c.name;
  }
}

}  // namespace
}  // namespace kuplo
