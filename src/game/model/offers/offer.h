#pragma once

#include <string>

#include "engine/core/callback.h"
#include "game/ids/namespace.h"
#include "korvane/core/container.h"
#include "korvane/tags/tag.h"

namespace game {

/// Something that the shop or a chain of offers gives, for a price of some kind.
class IOffer : public Object {
public:
    virtual KRTag OfferTag() const = 0;
    /// "Exchange", "Free", "IAP" or "Reward".
    virtual std::string OfferType() const = 0;

    virtual void Init(IKRContainer& container) = 0;
    /// Calls back, at once or later, with whether it was granted.
    virtual void Activate(Callback<bool> onResult) = 0;
};

}  // namespace game
