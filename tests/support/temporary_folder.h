#pragma once

#include "engine/device/temporary_folder.h"

namespace test {
using engine::TemporaryFolder;
}
