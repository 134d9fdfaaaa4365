#pragma once
// Setting a value the interface layout reads: a real change is counted for the runtime, so the
// next pointer or draw phase lays the interface out again (see UiSystem::layoutIfChanged).

namespace engine {

class Component;

// Counts a change `owner` made to what the layout reads (also when it is enabled or disabled).
void noteLayoutChange(const Component& owner);

template <class T>
void setLayoutInput(const Component& owner, T& field, T value) {
    if (field == value) return;
    field = value;
    noteLayoutChange(owner);
}

}  // namespace engine
