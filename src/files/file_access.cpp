// Whole-file reading and crash-safe replacing of the data files.
#include "files/file_access.h"

#include <algorithm>

#include "frame/messages.h"
#include "frame/program_exit.h"
#include "platform/translation.h"

namespace kuplo {

namespace {

// The lines of `text`, as a LineReader gives them: a last line without a line end counts.
std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

}  // namespace

FileReading readAllLines(Files& files, const std::string& name, std::vector<std::string>& lines) {
  lines.clear();
  // Known before a byte is read; a device or a FIFO is stopped by the count below.
  if (files.sizeOf(name) > kMaxDataFileBytes) return FileReading::TooLarge;
  auto reader = files.openBytes(name);
  if (!reader) return FileReading::Unreadable;
  std::string text;
  std::vector<char> block(1 << 16);
  while (const std::size_t n = reader->read(block.data(), block.size())) {
    text.append(block.data(), n);
    if (static_cast<std::int64_t>(text.size()) > kMaxDataFileBytes) return FileReading::TooLarge;
  }
  if (!reader->ok()) return FileReading::Unreadable;
  lines = linesOf(text);
  return FileReading::Read;
}

std::string unreadableFile(FileReading reading, const std::string& name) {
  if (reading == FileReading::TooLarge) return fill(_("Tiedosto %s on liian suuri (yli 1 MiB), sitä ei lueta"), {name});
  return fileUnreadable(name);
}

bool replaceFile(State& st, const std::string& name, std::string_view content) {
  if (tellNoFileKept(st, name)) return false;
  if (st.files.writeProtected(name)) {
    tellWriteProtected(st, name);
    return false;
  }
  auto writer = st.files.createReplacing(name);
  bool good = writer && writer->write(content) && writer->commit();
  if (!good) {
    writer.reset();  // removes the temporary file before the message waits
    tellFileTrouble(st, fill(_("Tiedostoa %s ei voitu kirjoittaa, vanha tiedosto säilyi ennallaan"), {name}));
  }
  return good;
}

namespace {

// True the first time in the run that `name` is told of.
bool firstWord(State& st, const std::string& name) {
  auto& told = st.toldNotWritten;
  if (std::find(told.begin(), told.end(), name) != told.end()) return false;
  told.push_back(name);
  return true;
}

}  // namespace

void tellWriteProtected(State& st, const std::string& name) {
  if (firstWord(st, name)) tellFileTrouble(st, fill(_("Tiedosto %s on kirjoitussuojattu: sitä ei päivitetty"), {name}));
}

bool tellNoFileKept(State& st, const std::string& name) {
  const FileKind kind = st.files.kindOf(name);
  if (kind == FileKind::Regular || kind == FileKind::Missing) return false;
  // kuplo.his linked to /dev/null, the usual way to keep no history, is not a fault.
  if (firstWord(st, name))
    st.events.told(Weight::notice, fill(_("%s ei ole tavallinen tiedosto: sitä ei kirjoiteta"), {name}));
  return true;
}

void tellFileTrouble(State& st, std::string_view message) { st.events.told(Weight::trouble, message); }

void tellLoadingError(State& st, std::string_view message) { st.events.told(Weight::loadingError, message); }

void haltOnFileError(State& st, Weight weight, const std::string& message) {
  st.events.told(weight, message);
  st.events.ending();
  throw ProgramExit{0, message};
}

bool beginsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

void appendLine(std::string& text, std::string_view line) {
  text += line;
  text += "\r\n";
}

bool nextBlockName(LineSource& src, std::string& current, std::string& name) {
  while (!beginsWith(current, kBoxSeparator) && !src.atEnd()) current = src.read();
  do name = src.read();
  while (withoutLeadingBlanks(name).empty() && !src.atEnd());
  return !src.atEnd();
}

}  // namespace kuplo
