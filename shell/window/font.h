// The fonts of the window's layout, by the part they play; font_faces.cpp gives each its face and
// size.
#pragma once

namespace shell {

enum class Font {
  Default,  // the controls' default
  Title,    // the three calculators' titles
  Unit,     // 元 and % after a result
  ChangeResult,
  ProfitResult,
  CapitalResult,
  SwapButton,
  ExportButton,
  Version,  // in whatever face the platform prefers
  Balloon,  // the balloon tips' text, 9-point 宋体
};

}  // namespace shell
