#include "net/icloudapi.h"

namespace dravik::net {

ICloudApi::~ICloudApi() = default;

}  // namespace dravik::net
