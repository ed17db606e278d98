// The C library's error texts in the C locale.
#include "platform/system_words.h"

#include <locale.h>
#include <string.h>

namespace kuplo {

std::string systemWords(int error) {
  static const locale_t english = ::newlocale(LC_ALL_MASK, "C", nullptr);
  if (english == nullptr) return "errno " + std::to_string(error);
  return ::strerror_l(error, english);
}

}  // namespace kuplo
