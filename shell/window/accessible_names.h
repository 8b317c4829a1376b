// What a screen reader says for the window's controls.
#pragma once

#include <QString>
#include <string_view>

class QWidget;

namespace shell {

// Names every input and output box after the caption above it, every section's frame after its
// title, and every button after what it does. An output label, which takes no focus, says what it
// shows in its name too, so that reviewing the window reads the number with its caption. Captions
// that change with the position cost mode, and the outputs, are read again after each click, so
// the names follow them. Call once, after the clicks have been bound.
void NameForScreenReaders(QWidget& window);

// A captioned box or output and what it shows, as a listener understands it: "目标价格 12",
// "占用资金 10,000 元"; an empty box is "空", and the placeholder "-" says that there is no result
// because an input is missing.
QString SpokenValue(const QWidget& window, std::string_view control);

}  // namespace shell
