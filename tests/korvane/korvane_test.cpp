/*
 * Builds the small root that tests start and prepares databases for them. Waking the root runs
 * Setup, which provides the worlds, and only then can Start construct the groups; Init
 * dereferences them later, so they must be filled by that time.
 */
#include "korvane/korvane_test.h"

namespace korvane {

void KorvaneTest::Root::Setup(IKRContainer& container) {
    container.Bind(Database(R"({"type": "KREcsWorldsDatabase",
                                "containers": [{"name": "Default", "id": "w1"}, {"name": "Events", "id": "w2"}]})"));
    container.Create<IKRWorldsService, KRWorldsService>();
    bind(container);
}

void KorvaneTest::Root::Init(IKRContainer&) {
    for (auto* group : {&fixed, &update, &late}) (*group)->Init();
}

KorvaneTest::Root& KorvaneTest::Start(Bindings bind) {
    Root& root = SceneObject::Create("Root").AddComponent<Root>(std::move(bind));
    for (auto* group : {&root.fixed, &root.update, &root.late}) group->emplace(GetWorld(), Container());
    return root;
}

std::shared_ptr<KRDatabase> KorvaneTest::Database(std::string_view json) {
    return Database(FromJson<std::shared_ptr<KRDatabase>>(Json::Parse(json)));
}

std::shared_ptr<KRDatabase> KorvaneTest::Database(std::shared_ptr<KRDatabase> database) {
    // Goes through every table, as one database may define identifiers of several types.
    for (const KRGenerationData& table : database->GetGenerationData()) {
        for (const auto& [id, path] : table.Properties) IdentifierCatalog::Get().Add(*table.KRType, {id, path});
    }
    return database;
}

}  // namespace korvane
