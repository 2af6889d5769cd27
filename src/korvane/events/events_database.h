/*
 * Keeps events as groups of type containers and passes all the groups on for generation as KREvent
 * values.
 */
#pragma once

#include "korvane/core/database.h"
#include "korvane/events/event.h"

namespace korvane {

struct KREventContainer : KRTypeContainer {};

struct KREventsGroupContainer : KRTypeContainer {
    std::vector<KREventContainer> eventContianers;  ///< Content spells it so.
    KR_DERIVED_FIELDS(KRTypeContainer, eventContianers);
};

class KREventsDatabase final : public KRDatabase {
public:
    std::vector<KREventsGroupContainer> eventsGroupContainers;
    KR_FIELDS(eventsGroupContainers);

    std::string Title() const override { return "Events"; }

private:
    std::vector<KRGenerationData> Generate() const override {
        // A single entry serves all groups, since the member pointer tells where each one keeps
        // its events.
        return {
            KRGenerationData::Of<KREvent>("KREvents", eventsGroupContainers, &KREventsGroupContainer::eventContianers)};
    }
};

}  // namespace korvane
