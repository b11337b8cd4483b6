/*
 * Defines the one shared vertical sync count, which starts at 1.
 */
#include "platform/app/QualitySettings.h"

namespace ic {

int QualitySettings::vSyncCount_ = 1;

}  // namespace ic
