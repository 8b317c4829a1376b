#include "shell/window/font_faces.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace shell {
namespace {

// Chinese-capable faces to fall back on where the named Windows faces are not installed, so
// Chinese never shows as empty boxes.
const QStringList kYaHei = {"微软雅黑",           "Microsoft YaHei",    "WenQuanYi Micro Hei",
                            "Noto Sans CJK SC",   "Source Han Sans SC", "WenQuanYi Zen Hei",
                            "Droid Sans Fallback"};
const QStringList kSong = {"宋体",
                           "SimSun",
                           "WenQuanYi Zen Hei",
                           "WenQuanYi Micro Hei",
                           "Noto Serif CJK SC",
                           "Noto Sans CJK SC",
                           "Droid Sans Fallback"};

// The first face of the list that is installed, else the whole list. Looked up once in the list of
// installed families: a font given faces that are not installed has Qt ask the system for each of
// them again at every use, and QFontDatabase::hasFamily() asks it too.
QStringList FirstInstalled(const QStringList& families, const QStringList& installed) {
  for (const QString& family : families) {
    if (installed.contains(family, Qt::CaseInsensitive)) {
      return {family};
    }
  }
  return families;
}

QFont NormalFont(const QStringList& families) {
  QFont font;
  font.setFamilies(families);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

QFont PixelFont(const QStringList& families, int pixels) {
  QFont font = NormalFont(families);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

FontFaces::FontFaces() {
  const QStringList installed = QFontDatabase::families();
  const QStringList yaHei = FirstInstalled(kYaHei, installed);
  const QStringList song = FirstInstalled(kSong, installed);
  const QStringList plain =
      FirstInstalled(QStringList{QApplication::font().family()} + kSong, installed);
  const auto set = [this](Font role, const QStringList& families, int pixels) {
    fonts_[static_cast<std::size_t>(role)] = PixelFont(families, pixels);
  };
  set(Font::Default, song, 12);
  set(Font::Title, yaHei, 16);
  set(Font::Unit, yaHei, 14);
  set(Font::ChangeResult, yaHei, 14);
  set(Font::ProfitResult, yaHei, 13);
  set(Font::CapitalResult, yaHei, 12);
  set(Font::SwapButton, yaHei, 12);
  set(Font::ExportButton, yaHei, 10);
  set(Font::Version, plain, 12);
  QFont& balloon = fonts_[static_cast<std::size_t>(Font::Balloon)];
  balloon = NormalFont(song);
  balloon.setPointSize(9);
}

}  // namespace shell
