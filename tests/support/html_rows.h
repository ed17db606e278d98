// The rows of a report's tables as an HTML page holds them and as its text
// report prints them, in one form to hold against each other: the cells'
// texts one blank apart, without the text's units and colons.
#pragma once

#include <string>
#include <vector>

namespace kuplo::test {

// The text of HTML with its character references read.
std::string htmlUnescaped(std::string html);
// Every <tr> that holds a <td>, in order (the column headings left out).
std::vector<std::string> htmlTableRows(const std::string& html);
// Every line that ends in " mk" (UTF-8); `countUnit` follows a count ("kpl").
std::vector<std::string> textReportRows(const std::string& text, const std::string& countUnit = "kpl");

}  // namespace kuplo::test
