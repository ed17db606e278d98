// Debian's Chromium, headless, as a reader of the HTML page opens it: each
// run started by the test with a profile of its own in a temporary
// directory, no network services, no sync, no first-run pages.
#pragma once

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kuplo::e2e {

struct BrowserRun {
  bool ok = false;
  std::string out;  // standard output (--dump-dom's DOM)
  std::string why;  // when not ok: the exit status and the end of standard error
};

class Chromium {
 public:
  Chromium();
  // Why the browser cannot be used here; "" when it can (found, and it
  // opened an empty page).
  const std::string& unusable() const { return unusable_; }
  // The DOM of the page after loading, serialized.
  BrowserRun dumpDom(const std::string& page) const;
  // A PNG of the page in a window of `width` x `height` pixels.
  BrowserRun screenshot(const std::string& page, const std::string& png, int width, int height) const;
  // The page printed to PDF, as its print dialog would (its @media print, A4).
  BrowserRun printToPdf(const std::string& page, const std::string& pdf) const;

 private:
  BrowserRun run(const std::vector<std::string>& args) const;
  test::TempDir home_;
  std::string binary_, unusable_;
};

// The pixels of a PNG as RGBA, row by row; empty when it cannot be read.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
};
Picture readPng(const std::string& path);

}  // namespace kuplo::e2e
