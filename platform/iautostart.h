#pragma once

#include <QString>

namespace dravik::platform {

// Starting the program when the user signs in.
class IAutoStart {
 public:
  virtual ~IAutoStart() = default;

  virtual bool isEnabled() = 0;
  virtual bool setEnabled(bool on, QString* error = nullptr) = 0;
};

}  // namespace dravik::platform
