// Looking a control of the window up by its layout name.
#pragma once

#include <QWidget>
#include <string_view>

#include "calculators/controls.h"
#include "shell/window/utf8.h"

namespace shell {

// The window's control of that name and type; naming one that is not there ends the program
// (calculators::NoSuchControl).
template <class T>
T& FindControl(const QWidget& window, std::string_view name) {
  T* control = window.findChild<T*>(FromUtf8(name));
  if (control == nullptr) {
    calculators::NoSuchControl(name, T::staticMetaObject.className());
  }
  return *control;
}

}  // namespace shell
