// Small data files that several end-to-end tests run on.
#pragma once

#include <string>

namespace kuplo::e2e {

inline const std::string kBoxSeparator = "-------------------------------------------\r\n";

// "Paikallis" on every day at two prices, "Kauko" on every day.
inline const std::string kTwoTariffGroups =
    "----------------------------------------\r\n"
    "Paikallis\r\n"
    "12345 00:00:00 23:59:59 0.25+0.10\r\n"
    "678 00:00:00 23:59:59 0.25+0.05\r\n"
    "----------------------------------------\r\n"
    "Kauko\r\n"
    "1234567 00:00:00 23:59:59 0.30+1.00\r\n"
    "----------------------------------------\r\n";

}  // namespace kuplo::e2e
