/*
 * Asks the platform for the memory size and discards the answer.
 */
#include "game/settings/quality_level_settings.h"

#include "engine/platform/process.h"

namespace stagor {

void QualityLevelSettings::CheckAutoQualitySettings() { (void)Process::SystemMemoryMb(); }

}  // namespace stagor
