// Failures of the run as a whole: each ends with one line on standard error
// and a status that says so, never as a success.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/out_of_memory.h"
#include "run/run_sequence.h"
#include "support/world.h"

namespace kuplo {
namespace {

// Counts line feeds, so a last line without one would not be counted.
long linesOf(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// Each command writes its answer to a standard output that fails, and must return 1 with the
// system's reason on standard error. The last part runs an export with no failure set, so that
// status 0 and an empty standard error are known to be what a good run gives.
TEST(OutputFailure, AnAnswerThatDidNotGetOutEndsWithStatusOne) {
  // The first list spells out its type because the element type is deduced from it; the bare lists
  // after it convert to that type.
  for (std::vector<std::string> args :
       {std::vector<std::string>{"--holidays", "2027"}, {"--export", "boxes"}, {"--report", "box"}, {"--version"}}) {
    SCOPED_TRACE(args[0]);
    test::World w;
    w.fixture("realistic-1");
    w.pf.stdoutFailure = "No space left on device";
    EXPECT_EQ(runProgram(w.st, args), 1);
    EXPECT_EQ(cp437ToUtf8(w.pf.err), "kuplo: vakiotulosteeseen kirjoittaminen epäonnistui: No space left on device\n");
  }
  test::World w;
  w.fixture("realistic-1");
  EXPECT_EQ(runProgram(w.st, {"--export", "boxes"}), 0);
  EXPECT_EQ(w.pf.err, "");
  EXPECT_EQ(linesOf(w.pf.outBytes), 16);  // the header and fifteen boxes
}

// The log's readers run out of memory after some bytes, on whichever
// thread reads: the read-ahead thread, a worker of the ranged reading, or
// the run's own.
class NoMemoryPlatform : public test::FaultPlatform {
 public:
  using FaultPlatform::FaultPlatform;
  // Only the log gets the failing reader, so the other files still load. A null reader is handed
  // on as it is, since wrapping it would make the first read go through a null pointer.
  std::unique_ptr<ByteReader> openBytes(const std::string& path) override {
    auto real = FaultPlatform::openBytes(path);
    if (!real || path != "TELIX.USE") return real;
    return std::make_unique<Bytes>(std::move(real));
  }
  std::unique_ptr<PositionalReader> openPositional(const std::string& path) override {
    auto real = FaultPlatform::openPositional(path);
    if (!real) return real;
    return std::make_unique<Positional>(std::move(real));
  }

 private:
  struct Bytes final : ByteReader {
    explicit Bytes(std::unique_ptr<ByteReader> r) : real(std::move(r)) {}
    // The limit is tested before reading and each read gives at most 4096 bytes, so the failure
    // falls between reads. With full reads, seven give 28672 and the eighth still passes, making
    // 32768; the ninth throws.
    std::size_t read(char* into, std::size_t max) override {
      if (given > 30000) throw std::bad_alloc();
      const std::size_t n = real->read(into, std::min<std::size_t>(max, 4096));
      given += n;
      return n;
    }
    // The real reader's state is passed on, so the exception is the only sign of failure.
    bool ok() const override { return real->ok(); }
    std::unique_ptr<ByteReader> real;
    std::size_t given = 0;
  };
  struct Positional final : PositionalReader {
    explicit Positional(std::unique_ptr<PositionalReader> r) : real(std::move(r)) {}
    std::int64_t size() const override { return real->size(); }
    // The limit goes by offset, not by a running count, so the wrapper keeps no changing state
    // between calls, in whatever order they come. A read that starts at 30000 still succeeds, even
    // if it runs past it; one at 30001 throws.
    std::size_t readAt(std::int64_t offset, char* into, std::size_t max) override {
      if (offset > 30000) throw std::bad_alloc();
      return real->readAt(offset, into, max);
    }
    bool ok() const override { return real->ok(); }
    std::unique_ptr<PositionalReader> real;
  };
};

TEST(OutOfMemory, EndsAsAFatalErrorDoesWithEveryFileWhole) {
  struct {
    const char* name;
    std::vector<std::string> args;
    int processors;
  } cases[] = {{"read in one go", {}, 1},
               {"read in ranges", {}, 4},
               {"trimmed under /O", {"/O"}, 1},
               {"a table", {"--export", "calls"}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::BasicWorld<NoMemoryPlatform> w;
    w.fixture("realistic-1");
    w.st.knobs = test::rangedReading(c.processors, std::int64_t{1} << 20, 4096);
    w.pf.pausesTakeKeys = false;
    w.pf.pushKey("Q");
    auto before = w.dir.snapshot();
    EXPECT_EQ(runProgram(w.st, c.args), 1);
    EXPECT_EQ(w.pf.err, kOutOfMemoryLine);
    EXPECT_FALSE(w.pf.screenStarted) << "the terminal was left as the screen had it";
    EXPECT_EQ(w.pf.outBytes, "");
    auto after = w.dir.snapshot();
    // Taking newuse out of the second snapshot proves it was there and lets the comparison below
    // demand that all else is unchanged.
    if (c.args == std::vector<std::string>{"/O"}) {
      EXPECT_EQ(after.erase("newuse"), 1u) << "what was trimmed so far stays beside the log, as after F10";
    }
    EXPECT_EQ(after, before);
  }
}

// As on an NFS mount without a lock service.
class NoLocksPlatform : public test::FaultPlatform {
 public:
  using FaultPlatform::FaultPlatform;
  // Both arguments are ignored: every request fails with the same reason, and the count shows
  // whether the run asked at all.
  LockOutcome lockDirectory(bool, const std::vector<std::string>&) override {
    ++tries;
    return {LockOutcome::Kind::Failed, directory(), "No locks available"};
  }
  int tries = 0;
};

TEST(LockFailure, TheInteractiveRunRefusesAndSaysHowToRunAnywayWhileReportsGoOn) {
  {
    test::BasicWorld<NoLocksPlatform> w;
    w.fixture("realistic-1");
    const std::string his = w.dir.read("kuplo.his");
    // "/O" would trim the log through newuse, so the missing newuse below shows that the refusal
    // came before any trimming.
    EXPECT_EQ(runProgram(w.st, {"/O"}), 1);
    EXPECT_FALSE(w.pf.screenStarted);
    EXPECT_EQ(cp437ToUtf8(w.pf.err), "kuplo: hakemistoa " + w.dir.path() +
                                         " ei voitu lukita (No locks available), mitään ei muutettu; jos toista "
                                         "KUPLOa ei ole käynnissä, kuplo --no-lock käynnistyy ilman lukkoa\n");
    EXPECT_FALSE(w.dir.exists("newuse"));
    EXPECT_EQ(w.dir.read("kuplo.his"), his);
  }
  {
    test::BasicWorld<NoLocksPlatform> w;
    w.fixture("realistic-1");
    w.pf.pausesTakeKeys = false;
    w.pf.pushKey("Q");
    EXPECT_EQ(runProgram(w.st, {"--no-lock"}), 0);
    // With --no-lock the lock is not even tried, which is why no warning appears.
    EXPECT_EQ(w.pf.tries, 0);
    EXPECT_EQ(w.pf.err, "");
    EXPECT_EQ(w.st.logCost, 2885660);
  }
  // The report succeeds either way; the option only decides whether the failed lock is mentioned
  // on standard error.
  for (const bool noLock : {false, true}) {
    test::BasicWorld<NoLocksPlatform> w;
    w.fixture("realistic-1");
    std::vector<std::string> args = {"--report", "box"};
    if (noLock) args.push_back("--no-lock");
    EXPECT_EQ(runProgram(w.st, args), 0);
    EXPECT_NE(w.pf.outBytes.find("1503 kpl"), std::string::npos);
    EXPECT_EQ(cp437ToUtf8(w.pf.err), noLock ? ""
                                            : "kuplo: hakemistoa " + w.dir.path() +
                                                  " ei voitu lukita (No locks available), jatketaan ilman "
                                                  "lukkoa\n");
  }
}

}  // namespace
}  // namespace kuplo
