#include "shell/window/layout.h"

namespace shell {

std::string LayoutError::Message() const {
  const std::string name(control);
  switch (problem) {
    case Problem::Unnamed:
      return "a control without a name";
    case Problem::NamedTwice:
      return name + " is named twice";
    case Problem::ParentNotBuilt:
      return name + " lies in " + std::string(parent) + ", which is no frame built before it";
    case Problem::EmptyRectangle:
      return name + " has an empty rectangle";
  }
  return name + " cannot be built";
}

}  // namespace shell
