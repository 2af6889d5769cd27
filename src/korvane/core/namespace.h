#pragma once

namespace engine {}

/// The framework speaks the engine's words without a prefix.
namespace korvane {
using namespace engine;
}
