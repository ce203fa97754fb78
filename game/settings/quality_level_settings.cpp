#include "game/settings/quality_level_settings.h"

#include "engine/platform/application.h"

namespace stagor {

void QualityLevelSettings::CheckAutoQualitySettings() { (void)Application::SystemMemoryMb(); }

}  // namespace stagor
