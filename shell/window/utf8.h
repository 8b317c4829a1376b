// Qt strings from the UTF-8 texts of the layout and the calculators.
#pragma once

#include <QString>
#include <string_view>

namespace shell {

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace shell
