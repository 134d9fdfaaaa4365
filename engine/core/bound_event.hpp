#pragma once
// A bound event list: scene data naming calls to registered operations of the scene's components
// or of its assets (a data asset's, such as the skin change), each with at most one argument,
// made in order when the list is invoked. Code may add listeners
// of its own beside them; `removeAllListeners` takes out only those and leaves the scene's calls.

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/listener_list.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Component;
class SceneObject;
struct OperationInfo;

using BoundArgument =
    std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>, Ref<Component>, std::shared_ptr<Asset>>;

struct BoundCall {
    BoundCall() = default;
    BoundCall(Ref<Component> target_, const OperationInfo* operation_, BoundArgument argument_ = {})
        : target(std::move(target_)), operation(operation_), argument(std::move(argument_)) {}
    // A call of an operation of an asset, which the call shares like any holder.
    BoundCall(std::shared_ptr<Asset> asset_, const OperationInfo* operation_, BoundArgument argument_ = {})
        : operation(operation_), argument(std::move(argument_)), asset(std::move(asset_)) {}

    Ref<Component> target;
    const OperationInfo* operation = nullptr;
    BoundArgument argument;
    std::shared_ptr<Asset> asset;  // set instead of `target`
};

class BoundEvent {
public:
    BoundEvent() = default;
    // Copies carry the scene's calls only, never listeners added by code.
    BoundEvent(const BoundEvent& other) : calls_(other.calls_) {}
    BoundEvent& operator=(const BoundEvent& other) {
        calls_ = other.calls_;
        return *this;
    }

    // Makes the scene's calls, then the code-added listeners. A call whose target is gone is
    // skipped; an exception escaping one call is logged (a listener's under `owner`, the component
    // that holds the list) and the next call still runs.
    void invoke(const Component& owner) const;

    void addCall(BoundCall call) { calls_.push_back(std::move(call)); }
    const std::vector<BoundCall>& calls() const { return calls_; }
    std::vector<BoundCall>& calls() { return calls_; }

    int addListener(std::function<void()> listener);
    void removeListener(int id);
    void removeAllListeners();
    std::size_t listenerCount() const;
    bool empty() const { return calls_.empty() && listenerCount() == 0; }

private:
    std::vector<BoundCall> calls_;
    ListenerList<std::function<void()>> listeners_;
};

}  // namespace engine
