// The trimmed log under "/O": written beside the log, caught up with the
// log's growth, renamed over it, and fed what still reached the old file.
#include "calllog/trimmed_log.h"

#include <vector>

#include "files/file_access.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

// The data file of the program's own that the log is, if any.
std::optional<std::string> ownFileOf(Files& files, const FileIdentity& log) {
  for (const char* own : {"KUPLO.BOX", "KUPLO.TAR", "KUPLO.AP", "KUPLO.HIS", "KUPLO.PRN", "KUPLO.PRT"}) {
    auto name = files.findFile(own);
    if (name && files.identify(*name) == log) return name;
  }
  return std::nullopt;
}

// What `from` gives from where it stands to its end. A short read is the end
// as it stood then, so that a writer never keeps this going.
template <typename Sink>
void readToEnd(ByteReader& from, Sink&& sink) {
  std::vector<char> block(1 << 16);
  for (;;) {
    const std::size_t n = from.read(block.data(), block.size());
    if (n > 0) sink(std::string_view(block.data(), n));
    if (n < block.size()) return;
  }
}

}  // namespace

void TrimmedLog::flush() {
  if (!failed_ && !buffer_.empty() && !writer_->write(buffer_)) failed_ = true;
  buffer_.clear();
}

bool TrimmedLog::finish() {
  flush();
  const bool good = !failed_ && writer_->commit();
  failed_ = true;
  return good;
}

std::optional<std::string> openTrimmedLog(State& st, const std::optional<std::string>& logOnDisk) {
  const auto log = logOnDisk ? st.files.identify(*logOnDisk) : std::nullopt;
  if (log) {
    if (auto own = ownFileOf(st.files, *log)) return own;
  }
  st.newuseName = nameForWriting(st.files, "NEWUSE");
  st.newuseIsTemporary = log && st.files.identify(st.newuseName) == log;
  st.newuse = st.newuseIsTemporary ? st.files.createReplacing(*logOnDisk) : st.files.createPlain(st.newuseName);
  return std::nullopt;
}

void replaceLog(State& st, ReadLog read) {
  std::unique_ptr<TrimmedLog> trimmed = std::move(read.trimmed);
  std::unique_ptr<ByteReader> log = std::move(read.log);
  const bool logReadWhole = st.logReadWhole;
  const std::string newuse = st.newuseIsTemporary ? st.logFileOnDisk : st.newuseName;
  const bool keepNewuse = !logReadWhole;  // already told: the log stays, what was read of it beside it
  // A log that became a link to a device or a FIFO while it was read is never replaced.
  const FileKind kind = st.files.kindOf(st.logFileOnDisk);
  const bool noFile = logReadWhole && (kind == FileKind::Directory || kind == FileKind::Special);
  const bool writeProtected = logReadWhole && (noFile || st.files.writeProtected(st.logFileOnDisk));
  const bool lostBytes = trimmed && trimmed->lostBytes();
  if (logReadWhole && !writeProtected && !lostBytes && trimmed && log)
    readToEnd(*log, [&](std::string_view grown) { trimmed->addUnchanged(grown); });
  // A temporary copy's commit is the replacement itself.
  const bool written =
      trimmed && (!keepNewuse || !st.newuseIsTemporary) && !writeProtected && !lostBytes && trimmed->finish();
  trimmed.reset();
  st.newuse.reset();
  if (keepNewuse) return;
  if (writeProtected) {
    if (!st.newuseIsTemporary) st.files.removeFile(newuse);
    if (noFile)
      tellNoFileKept(st, st.logFileOnDisk);
    else
      tellWriteProtected(st, st.logFileName);
  } else if (lostBytes) {
    if (!st.newuseIsTemporary) st.files.removeFile(newuse);
    tellFileTrouble(st, fill(_("Tiedostossa %s on liian pitkä rivi, se jäi ennalleen"), {st.logFileName}));
  } else if (!written) {
    // A part of the log would only fill the disk that the other files need.
    if (!st.newuseIsTemporary) st.files.removeFile(newuse);
    tellFileTrouble(st, fill(_("Tiedostoa %s ei voitu kirjoittaa, %s jäi ennalleen"), {newuse, st.logFileName}));
  } else if (!st.newuseIsTemporary && !st.files.renameOver(newuse, st.logFileOnDisk)) {
    tellFileTrouble(st, fill(_("%s ei korvannut tiedostoa %s, se jäi ennalleen"), {newuse, st.logFileName}));
  } else {
    st.replacedLog = std::move(log);
    if (!moveLateLogLines(st))
      tellFileTrouble(st, fill(_("Tiedostoon %s ei voitu lisätä sen viimeisiä rivejä"), {st.logFileName}));
  }
}

bool moveLateLogLines(State& st) {
  if (!st.replacedLog) return true;
  bool good = true;
  readToEnd(*st.replacedLog,
            [&](std::string_view late) { good = st.files.appendToFile(st.logFileOnDisk, late) && good; });
  return good;
}

}  // namespace kuplo
