#pragma once

#include <string>
#include <typeinfo>
#include <vector>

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

protected:
    /// The identifier tables that it defines.
    virtual std::vector<KRGenerationData> Generate() const { return {}; }
};

/// The base of the definitions of single things, such as one level or one comrade.
class KRData : public Object {};

class KRModel {};

}  // namespace korvane
