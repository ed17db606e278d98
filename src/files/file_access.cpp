// Whole-file reading and crash-safe replacing of the data files.
#include "files/file_access.h"

#include <algorithm>

#include "frame/program_exit.h"
#include "platform/translation.h"

namespace kuplo {

bool readAllLines(Files& files, const std::string& name, std::vector<std::string>& lines) {
  lines.clear();
  auto reader = files.openForReading(name);
  if (!reader) return false;
  std::string line;
  while (reader->readLine(line)) lines.push_back(line);
  return reader->ok();
}

bool replaceFile(State& st, const std::string& name, std::string_view content) {
  if (st.platform.writeProtected(name)) {
    tellWriteProtected(st, name);
    return false;
  }
  auto writer = st.platform.createReplacing(name);
  bool good = writer && writer->write(content) && writer->commit();
  if (!good) {
    writer.reset();  // removes the temporary file before the message waits
    tellFileTrouble(st, fill(_("Tiedostoa %s ei voitu kirjoittaa, vanha tiedosto säilyi ennallaan"), {name}));
  }
  return good;
}

void tellWriteProtected(State& st, const std::string& name) {
  auto& told = st.toldWriteProtected;
  if (std::find(told.begin(), told.end(), name) != told.end()) return;
  told.push_back(name);
  // It may name the log, whose name comes from the command line.
  tellLogTrouble(st, fill(_("Tiedosto %s on kirjoitussuojattu: sitä ei päivitetty"), {name}));
}

void tellFileTrouble(State& st, std::string_view message) { st.events.told(Weight::trouble, message); }

void tellLogTrouble(State& st, std::string_view message) { tellFileTrouble(st, message.substr(0, 78)); }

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
