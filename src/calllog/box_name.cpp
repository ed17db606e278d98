// Name key and name suggestion from the connect line.
#include "calllog/box_name.h"

#include "calllog/log_fields.h"
#include "platform/ascii_text.h"

namespace kuplo {
namespace {

// Keeps the text up to and including the first `mark`.
void cutAfter(std::string& text, std::string_view mark) {
  const std::size_t at = text.find(mark);
  // Only the mark's first character is kept, so a mark of two blanks leaves one. Without the mark
  // the text stays whole.
  if (at != std::string::npos) text.resize(at + 1);
}

std::string calledName(std::string_view connectLine) { return std::string(textAfter(connectLine, "with :", 7)); }

}  // namespace

std::string nameKey(std::string_view connectLine) {
  std::string key = calledName(connectLine);
  cutAfter(key, " ");
  // Whichever mark comes first decides: "Box, City" is cut to "Box, " and then to "Box,".
  cutAfter(key, ",");
  return key;
}

std::string suggestedBoxName(std::string_view connectLine) {
  std::string name = calledName(connectLine);
  cutAfter(name, "  ");
  cutAfter(name, ",");
  const std::size_t bbs = upperAscii(name).find("BBS");
  const std::size_t blank = name.find(' ');
  // A name with "BBS" in its first word is left alone, since cutting there would leave nothing of
  // it.
  if (bbs != std::string::npos && blank != std::string::npos && blank < bbs) {
    // The rest of the word that held "BBS" goes too: "Night OwlBBS" becomes "Night Owl", then
    // "Night".
    name.resize(bbs);
    while (!name.empty() && name.back() != ' ') name.pop_back();
    while (!name.empty() && name.back() == ' ') name.pop_back();
  }
  if (name.size() > 30) name.resize(30);
  return name;
}

}  // namespace kuplo
