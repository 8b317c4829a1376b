// The fonts of the window's layout, each a face and a pixel size.
#pragma once

namespace shell {

enum class Font {
  Default,  // the controls' default: 12-pixel 宋体
  YaHei16,
  YaHei14,
  YaHei13,
  YaHei12,
  YaHei10,
  Plain12,  // 12 pixels in whatever face the platform prefers
};

}  // namespace shell
