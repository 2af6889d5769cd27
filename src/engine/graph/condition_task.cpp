/*
 * Runs conditions between Enable and Disable, turning what their hooks throw into a logged error
 * and a false result. A condition whose Initialise throws stays disabled, so its checks are false.
 */
#include "engine/graph/condition_task.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/graph/graph_reader.h"

namespace engine {

void ConditionTask::ReportOnce(bool result) {
    if (!_enabled) return;
    _report = result;
    _reportFrame = Time::Frame();
}

void ConditionTask::Enable() {
    if (_enabled || !Attempt([&] { Initialise(); })) return;
    _enabled = true;
    Attempt([&] { OnEnable(); });
}

void ConditionTask::Disable() {
    if (!std::exchange(_enabled, false)) return;
    _report.reset();
    _runScope.End();
    Attempt([&] { OnDisable(); });
}

bool ConditionTask::Check() {
    // Taking the report out lets it answer one check at most. One made in frame 10 still counts in
    // frame 11; in frame 12 OnCheck is asked instead.
    const std::optional<bool> report = std::exchange(_report, std::nullopt);
    if (report && Time::Frame() <= _reportFrame + 1) return *report;
    bool holds = false;
    if (_enabled) Attempt([&] { holds = OnCheck(); });
    return holds;
}

bool Condition::CheckOnce() {
    Enable();
    const bool holds = Check();
    Disable();
    return holds;
}

void Condition::ReadJson(const Json& json, Reader& reader) { _task = GraphReader::Of(reader).ReadCondition(json); }

}  // namespace engine
