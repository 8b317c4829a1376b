// The fonts the window asks for, as Qt fonts.
#pragma once

#include <QFont>
#include <array>

#include "shell/window/font.h"

namespace shell {

// Each font of the window built once and shared by every control that uses it.
class FontFaces {
 public:
  FontFaces();

  const QFont& operator[](Font font) const { return fonts_[static_cast<std::size_t>(font)]; }

 private:
  std::array<QFont, 10> fonts_;
};

}  // namespace shell
