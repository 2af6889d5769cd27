#include "korvane/core/database.h"

#include "engine/assets/type_registry.h"

namespace korvane {

void KRDatabase::UpdateRemoteData(const std::string& jsonData) {
    const Json json = Json::Parse(jsonData, Title());
    Reader reader(Reader::Form::Overwrite);
    reader.Read(TypeRegistry::Get().Of(typeid(*this)).record(), dynamic_cast<void*>(this), json);
    reader.Finish();
}

}  // namespace korvane
