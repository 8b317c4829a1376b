// Looking a control of the window up by its layout name.
#pragma once

#include <QWidget>
#include <stdexcept>
#include <string>
#include <string_view>

#include "shell/window/utf8.h"

namespace shell {

// The window's control of that name; throws std::runtime_error when it has none of type T. The
// tables are checked against the layout when they compile, so this fails only for a window not
// built from it.
template <class T>
T& FindControl(const QWidget& window, std::string_view name) {
  T* control = window.findChild<T*>(FromUtf8(name));
  if (control == nullptr) {
    throw std::runtime_error("the window has no " + std::string(T::staticMetaObject.className()) +
                             " " + std::string(name));
  }
  return *control;
}

}  // namespace shell
