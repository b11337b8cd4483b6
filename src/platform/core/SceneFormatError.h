#pragma once

#include <stdexcept>
#include <string>

namespace ic {

// A scene or template document that cannot be loaded; the message names the
// file, the object and the field.
class SceneFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ic
