#pragma once
// RecordBuilder<R>: the chain a record's Reflect writes (a record is a plain struct used as a field
// value, such as a list entry), naming its fields as a component names its own:
//
//   struct Waypoint {
//       engine::Vec2 position;
//       float wait = 0;
//       static void Reflect(engine::RecordBuilder<Waypoint>& r) {
//           r.field<&Waypoint::position>("position").field<&Waypoint::wait>("wait");
//       }
//   };

#include "engine/core/record_info.hpp"
#include "engine/core/reflect_chain.hpp"

namespace engine {

template <class R>
class RecordBuilder : public detail::ReflectChain<RecordBuilder<R>, RecordInfo, R, R> {
public:
    using detail::ReflectChain<RecordBuilder<R>, RecordInfo, R, R>::ReflectChain;
};

}  // namespace engine
