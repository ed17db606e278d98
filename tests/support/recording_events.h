// The events a run's readers raise, recorded in order as they come, each
// passed on to the events of the run with the screen, so that the screens
// stay as a run leaves them: a test asks what was told, with what weight,
// and how often the run ended, without reading rows 22 and 23.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "frame/run_events.h"
#include "platform/ascii_text.h"

namespace kuplo::test {

// A word told; its text without the blanks that centre it on the row.
struct Heard {
  Weight weight = Weight::shown;
  std::string message;
  bool operator==(const Heard&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Heard& h) {
  return out << "{" << static_cast<int>(h.weight) << ", \"" << h.message << "\"}";
}

class RecordingEvents final : public RunEvents {
 public:
  explicit RecordingEvents(RunEvents& passedOn) : passedOn_(passedOn) {}

  std::vector<std::string> readings;  // what was read, in the words of row 22; "" for the log
  std::vector<std::int64_t> costs;    // each progress, in thousandths of a mark
  std::vector<Heard> heard;           // each word told
  int endings = 0;

  // True when some word told holds `part`.
  bool wasTold(std::string_view part) const {
    for (const Heard& h : heard)
      if (h.message.find(part) != std::string::npos) return true;
    return false;
  }
  // The beeps the words told ask for: a trouble one, a loading error two.
  int beeps() const {
    int n = 0;
    for (const Heard& h : heard) n += h.weight == Weight::trouble ? 1 : h.weight == Weight::loadingError ? 2 : 0;
    return n;
  }

  void reading(std::string_view what) override {
    readings.emplace_back(what);
    passedOn_.reading(what);
  }
  void readingLog() override {
    readings.emplace_back();
    passedOn_.readingLog();
  }
  void progress(std::int64_t cost) override {
    costs.push_back(cost);
    passedOn_.progress(cost);
  }
  bool progressDue() override { return passedOn_.progressDue(); }
  void busy() override { passedOn_.busy(); }
  void told(Weight weight, std::string_view message) override {
    heard.push_back({weight, withoutOuterBlanks(message)});
    passedOn_.told(weight, message);
  }
  void ending() override {
    ++endings;
    passedOn_.ending();
  }
  int unknownNumber(const UnknownNumber& call) override { return passedOn_.unknownNumber(call); }
  bool answersChangeTables() const override { return passedOn_.answersChangeTables(); }

 private:
  RunEvents& passedOn_;
};

}  // namespace kuplo::test
