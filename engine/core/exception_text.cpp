/*
 * Rethrows the stored exception so the catch clauses can sort it by type; the pointer must not be
 * null.
 */
#include "engine/core/exception_text.hpp"

namespace engine {

std::string describeException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace engine
