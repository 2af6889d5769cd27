/*
 * Connects each kit interface's static Get to the matching member of LocalKits, so callers get the
 * local implementation while naming only the interface.
 */
#include "engine/device/local/local_kits.h"

namespace engine {

AdKit& AdKit::Get() { return LocalKits::Get().ads; }
ConsentKit& ConsentKit::Get() { return LocalKits::Get().consent; }
EventKit& EventKit::Get() { return LocalKits::Get().events; }
AttributionKit& AttributionKit::Get() { return LocalKits::Get().attribution; }
TypedKit& TypedKit::Get() { return LocalKits::Get().typed; }
NotificationScheduler& NotificationScheduler::Get() { return LocalKits::Get().notifications; }

}  // namespace engine
