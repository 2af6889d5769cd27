/*
 * Collects the player's default parameters by tag in Init and answers from that map. The map holds
 * bare pointers, so the database has to keep the parameters alive.
 */
#include "game/services/level/player_service.h"

namespace game {

void PlayerService::Init() {
    for (const auto& parameter : _database->defaultParameters) {
        // Null entries are skipped, and the first parameter of a tag wins.
        if (!parameter || _parameters.Contains(parameter->ParameterTag())) continue;
        _parameters.Add(parameter->ParameterTag(), parameter.get());
    }
}

std::vector<const IParameter*> PlayerService::GetParameters() const {
    std::vector<const IParameter*> parameters;
    for (const auto& [tag, parameter] : _parameters) parameters.push_back(parameter);
    return parameters;
}

float PlayerService::GetParameterValue(const KRTag& parameterTag) const {
    const IParameter* parameter = _parameters.GetOr(parameterTag, nullptr);
    return parameter ? parameter->Get(0) : 0;
}

}  // namespace game
