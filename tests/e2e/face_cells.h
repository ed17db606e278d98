// Two faces of one screen, compared by what does not depend on the language:
// every cell's background, the foreground where both show a character, the
// frame characters, the figures that stand in a column and the data (words of
// no catalog, such as box names) at their cells, the same figures on each row,
// and no word of the Finnish catalog in another face.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "support/screen_rows.h"

namespace kuplo::e2e {

// The words of a catalog's Finnish texts or of its translations.
std::set<std::u32string> catalogWords(const std::string& poFile, bool translations);

// A word of the first face's catalog shown in the other face is left over,
// unless the first face shows it at the same cells (data, such as a log line).
struct FaceWords {
  std::set<std::u32string> finnish;  // of the first face's texts (the Finnish ones, or with a translation's)
  std::set<std::u32string> own;      // of the other face's translations
};

// Each difference between the Finnish face's screen and another's, as a line
// naming its row and column; none when they agree.
std::vector<std::string> faceDifferences(const test::Glyphs& finnish, const test::Glyphs& other,
                                         const FaceWords& words);

// The same for two faces' texts of one print job or file: as many lines, the
// same figures on each line and, with `columns`, those that stand in a column
// at their places (a print job's headings put a date after a day's name).
std::vector<std::string> textFaceDifferences(const std::string& finnish, const std::string& other, bool columns);

}  // namespace kuplo::e2e
