#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/signal.h"
#include "game/ids/kinds.h"
#include "game/model/offers/product_receiver.h"

namespace game {

class ISaveService;
class KRProductsDatabase;
struct KRProductContainer;

/// Grants the shop's products and remembers which are owned. It takes no payment.
class ProductService final : public IKRService, public IKRInitializable {
public:
    using Receivers = std::span<const std::unique_ptr<IKRProductReceiver>>;

    ProductService();

    /// After every Grant, with what it returns.
    Signal<KRProduct, bool> ProductGranted;

    bool IsInitialized() const override { return _isInitialized; }

    /// Both are empty for a product that the database lacks.
    Receivers GetReceivers(const KRProduct& product) const;
    std::string GetStoreId(const KRProduct& product) const;
    /// The store's price text.
    std::string GetPrice(const KRProduct& product) const;

    /// Whether it was ever granted: the save then has a key of the product's name.
    bool IsOwned(const KRProduct& product) const;
    /// Runs its receivers in order, also for an owner. False for a product that the database lacks.
    bool Grant(const KRProduct& product);

private:
    void Init() override;
    const KRProductContainer* Find(const KRProduct& product) const;

    KRInject<IKRContainer> _container;
    KRInject<KRProductsDatabase> _database;
    KRInject<ISaveService> _saves;
    bool _isInitialized = false;
};

}  // namespace game
