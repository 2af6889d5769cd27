/*
 * Looks products up in the database, runs their receivers and marks them as owned in the save.
 * Init has to come before the first Grant, since the receivers find their services through the
 * container it hands them. Lookups go through Find, which yields null for an unknown product, so
 * the getters then answer with empty values.
 */
#include "game/services/meta/product_service.h"

#include "game/model/offers/products_database.h"
#include "game/services/core/save_service.h"

namespace game {

ProductService::ProductService() : _container(*this), _database(*this), _saves(*this) {}

void ProductService::Init() {
    for (const KRProductContainer& record : _database->products) {
        for (const auto& receiver : record.receivers) receiver->Init(*_container);
    }
    _isInitialized = true;
}

const KRProductContainer* ProductService::Find(const KRProduct& product) const {
    for (const KRProductContainer& record : _database->products) {
        if (KRProduct::FromContainer(record) == product) return &record;
    }
    return nullptr;
}

ProductService::Receivers ProductService::GetReceivers(const KRProduct& product) const {
    const KRProductContainer* record = Find(product);
    // A view into the database's own list, so it must not outlive that record.
    return record ? Receivers(record->receivers) : Receivers();
}

std::string ProductService::GetStoreId(const KRProduct& product) const {
    const KRProductContainer* record = Find(product);
    return record ? record->storeId : "";
}

std::string ProductService::GetPrice(const KRProduct& product) const {
    const KRProductContainer* record = Find(product);
    return record ? record->samplePrice : "";
}

bool ProductService::IsOwned(const KRProduct& product) const {
    const KRProductContainer* record = Find(product);
    // The key's presence decides, not its value.
    return record && _saves->Has(record->Name());
}

bool ProductService::Grant(const KRProduct& product) {
    const KRProductContainer* record = Find(product);
    if (record) {
        const auto saved = _saves->OpenScope();  // Granted once: the rewards with the mark of ownership.
        for (const auto& receiver : record->receivers) receiver->Receive();
        _saves->Save(record->Name(), true);
    }
    // Raised once the scope above has closed, so listeners run after the grant and its mark; an
    // unknown product is announced too, with false.
    _saves->Announce("A listener of ProductGranted", [&] { ProductGranted.Raise(product, record != nullptr); });
    return record != nullptr;
}

}  // namespace game
