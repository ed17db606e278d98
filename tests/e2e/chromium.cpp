// Starting headless Chromium, and reading its screenshots with libpng.
#include "e2e/chromium.h"

#include <png.h>
#include <unistd.h>

#include <filesystem>

#include "support/command_output.h"

namespace kuplo::e2e {
namespace {

// Makes one shell word of any text. Inside single quotes only another single quote is special, so
// each one closes the quoting, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string quoted(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

Chromium::Chromium() {
  // The loop does not stop at a match, so the later path wins when both exist.
  for (const char* candidate : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
    if (std::filesystem::exists(candidate)) binary_ = candidate;
  if (binary_.empty()) {
    unusable_ = "chromium is not installed (scripts/deps.sh installs Debian's package)";
    return;
  }
  // An existing binary may still fail to start, so a blank page is dumped as a trial; unusable_
  // stays unset only if its markup comes back.
  const BrowserRun blank = run({"--dump-dom", "about:blank"});
  if (!blank.ok || blank.out.find("<html>") == std::string::npos)
    unusable_ = "chromium does not start here: " + blank.why;
}

// Runs from inside the temporary home, so relative paths in args resolve there. A browser that
// hangs is ended after 120 seconds.
BrowserRun Chromium::run(const std::vector<std::string>& args) const {
  // The browser's own files (profile, caches, crash reports) stay in the temporary home.
  std::string command = "cd " + quoted(home_.path()) + " && env HOME=" + quoted(home_.path()) +
                        " XDG_CONFIG_HOME=" + quoted(home_.file("config")) +
                        " XDG_CACHE_HOME=" + quoted(home_.file("cache")) + " timeout 120 " + binary_ +
                        " --headless --disable-gpu --disable-dev-shm-usage --disable-quic --no-first-run"
                        " --disable-background-networking"
                        " --disable-component-update --disable-sync --user-data-dir=" +
                        quoted(home_.file("profile"));
  // Root has no user namespace sandbox to drop into.
  if (::geteuid() == 0) command += " --no-sandbox";
  for (const std::string& arg : args) command += " " + quoted(arg);
  // Stderr goes to a file so that browser log lines do not mix with the DOM read from stdout.
  const test::CommandOutput out = test::runCommand(command + " 2>" + quoted(home_.file("stderr")));
  BrowserRun r;
  r.ok = out.status == 0;
  r.out = out.out;
  if (!r.ok) {
    const std::string err = home_.read("stderr");
    // Keeps the last 2000 bytes at most: 5000 bytes of stderr are cut from offset 3000, shorter
    // text is kept whole.
    r.why = "status " + std::to_string(out.status) + ": " + err.substr(err.size() > 2000 ? err.size() - 2000 : 0);
  }
  return r;
}

BrowserRun Chromium::dumpDom(const std::string& page) const { return run({"--dump-dom", "file://" + page}); }

BrowserRun Chromium::screenshot(const std::string& page, const std::string& png, int width, int height) const {
  return run({"--screenshot=" + png, "--window-size=" + std::to_string(width) + "," + std::to_string(height),
              "--hide-scrollbars", "file://" + page});
}

BrowserRun Chromium::printToPdf(const std::string& page, const std::string& pdf) const {
  return run({"--print-to-pdf=" + pdf, "--no-pdf-header-footer", "file://" + page});
}

Picture readPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Picture picture;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return picture;
  // Must be set before PNG_IMAGE_SIZE, which depends on it: at four bytes per pixel, 800x600 needs
  // 1,920,000 bytes.
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return picture;
  }
  // Filled in only after a complete decode, so a failed read returns the Picture as
  // default-constructed.
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba = std::move(pixels);
  return picture;
}

}  // namespace kuplo::e2e
