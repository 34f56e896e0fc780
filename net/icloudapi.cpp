/*
 * Reports a back end as configured unless it overrides the check.
 */
#include "net/icloudapi.h"

namespace dravik::net {

ICloudApi::~ICloudApi() = default;

bool ICloudApi::isConfigured() const
{
  return true;
}

}  // namespace dravik::net
