#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/json.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "korvane/core/type.h"

namespace korvane {

/// One identifier table, as a database defines it.
struct KRGenerationData {
    std::string FileName;
    const std::type_info* KRType = nullptr;
    /// From each record's id to its path. A repeated id keeps its place and takes the later path.
    OrderedMap<std::string, std::string> Properties;

    /// The records under their bare names.
    template <class Kind, class Records>
    static KRGenerationData Of(std::string fileName, const Records& records) {
        KRGenerationData table{std::move(fileName), &typeid(Kind)};
        for (const auto& record : records) table.Properties[record.Id()] = record.Name();
        return table;
    }

    /// The records of every group as "Group/Record". `records` is the member of a group that holds them.
    template <class Kind, class Group, class Records>
    static KRGenerationData Of(std::string fileName, const std::vector<Group>& groups, Records Group::*records) {
        KRGenerationData table{std::move(fileName), &typeid(Kind)};
        for (const Group& group : groups) {
            for (const auto& record : group.*records)
                table.Properties[record.Id()] = group.Name() + '/' + record.Name();
        }
        return table;
    }
};

/// A configuration file of the content. The root binds each under its own class.
class KRDatabase : public Object {
public:
    virtual std::string Title() const = 0;
    virtual std::string RemoteKey() const { return ""; }

    std::vector<KRGenerationData> GetGenerationData() const { return Generate(); }

    /// Overwrites the fields that the JSON text has; the others keep their values.
    virtual void UpdateRemoteData(const std::string& jsonData);

    /// The content file that it was loaded from, such as "databases/comrades".
    void SetSource(std::string key) { _source = std::move(key); }
    /// Where a field was written, for a fault that content caused: "databases/comrades.json:44 (levelToCardsCount)".
    /// A dotted `field` goes into members, from the record of `recordId` when one is given. Where the file does not
    /// have it, the nearest place that it has; without a file, the title.
    std::string Place(std::string_view field, std::string_view recordId = {}) const;

protected:
    /// The identifier tables that it defines.
    virtual std::vector<KRGenerationData> Generate() const { return {}; }

private:
    std::string _source;
};

/// The object of a content file whose "id" is `id`, however deep; null when there is none.
const Json* FindRecord(const Json& json, std::string_view id);

/// The base of the definitions of single things, such as one level or one comrade.
class KRData : public Object {};

class KRModel {};

}  // namespace korvane
