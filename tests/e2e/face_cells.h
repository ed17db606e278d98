// Two faces of one screen, compared by what does not depend on the language:
// every cell's background, the foreground where both show a character, the
// frame characters, the figures that stand in a column and the data (words of
// no catalog, such as box names) at their cells, the same figures on each row,
// and no word of the Finnish catalog in another face.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/screen_rows.h"

namespace kuplo::e2e {

// The words of a catalog's Finnish texts or of its translations.
std::set<std::u32string> catalogWords(const std::string& poFile, bool translations);

// The words of the data files (CP437) that a run reads: the log's lines, the
// boxes' and tariff groups' names.
std::set<std::u32string> dataWords(const std::vector<std::pair<std::string, std::string>>& files);

// A word of the first face's catalog shown in the other face is left over,
// unless the other face's catalog or the data has it too.
struct FaceWords {
  std::set<std::u32string> finnish;  // of the first face's texts (the Finnish ones, or with a translation's)
  std::set<std::u32string> own;      // of the other face's translations
  std::set<std::u32string> data;
};

// Each difference between the Finnish face's screen and another's, as a line
// naming its row and column; none when they agree.
std::vector<std::string> faceDifferences(const test::Glyphs& finnish, const test::Glyphs& other,
                                         const FaceWords& words);

// The same for two faces' texts of one print job or file, in CP437: as many
// lines, the same figures on each line and, with `columns`, those that stand
// in a column at their places (a print job's headings put a date after a
// day's name), and no word of the first face's catalog left.
std::vector<std::string> textFaceDifferences(const std::string& finnish, const std::string& other,
                                             const FaceWords& words, bool columns);

}  // namespace kuplo::e2e
