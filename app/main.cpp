#include "engine/core/runtime.hpp"

int main() {
    engine::Runtime runtime;
    runtime.runFrames(1);
    return 0;
}
