#pragma once
// RecordInfo: the fields of a record (a plain struct used as a field value), as its Reflect gives
// them. A record's fields are fixed by code, so they are kept once per C++ type; its name is the
// registry's.

#include <string_view>
#include <vector>

#include "engine/core/field_info.hpp"

namespace engine {

struct RecordInfo {
    std::vector<FieldInfo> fields;
    bool reflected = false;
    const FieldInfo* field(std::string_view n) const;
};

// The fields of record R, as its Reflect gives them (filled when R is first registered).
template <class R>
RecordInfo& recordInfoOf() {
    static RecordInfo info;
    return info;
}

}  // namespace engine
